// Every module name the library looks up or registers under. The library stores most of
// them scrambled (SCRAMBLED(module_names::kChat)); the simulated client registers its
// modules under the same plain texts.
#pragma once

namespace module_names {

// The library's own system and modules.
inline constexpr char kSystem[] = "Kinhall";
inline constexpr char kFamily[] = "Kinhall.Family";
inline constexpr char kFamilyScene[] = "Kinhall.FamilyScene";
inline constexpr char kProtocolHandler[] = "Kinhall.FamilyProtocolHandler";
inline constexpr char kProtocolEventPublisher[] = "Kinhall.FamilyProtocolHandlerEventPublisher";
inline constexpr char kUIEventPublisher[] = "Kinhall.FamilyUIEventPublisher";
inline constexpr char kCreateFamilyUILogic[] = "Kinhall.CreateFamilyUILogic";
inline constexpr char kFamilyMainUILogic[] = "Kinhall.FamilyMainUILogic";
inline constexpr char kFamilyListUILogic[] = "Kinhall.FamilyListUILogic";
inline constexpr char kFamilyDineUILogic[] = "Kinhall.FamilyDineUILogic";
inline constexpr char kFamilyUpgradeUILogic[] = "Kinhall.FamilyUpgradeUILogic";
inline constexpr char kFamilyFinanceUILogic[] = "Kinhall.FamilyFinanceUILogic";
inline constexpr char kFamilyStarUILogic[] = "Kinhall.FamilyStarUILogic";
inline constexpr char kFamilyLampUILogic[] = "Kinhall.FamilyLampUILogic";

// Host modules looked up under plain names.
inline constexpr char kGameUI[] = "GameUI";
inline constexpr char kRemind[] = "RemindSystem";
inline constexpr char kActorMgr[] = "ActorSystem.ActorMgr";
inline constexpr char kSync[] = "Sync";
inline constexpr char kResourceMgr[] = "ResourceMgr";
inline constexpr char kItemLogic[] = "ItemLogic";
inline constexpr char kTerritory[] = "TerritorySystem.TerritorySystem";
inline constexpr char kMapData[] = "SketchMapSystem.MapData";
inline constexpr char kDisplay[] = "Display";
inline constexpr char kInfo[] = "InfoSystem";

// Host modules looked up under scrambled names.
inline constexpr char kLuaTableHelper[] = "GameUI.LuaTableHelper";
inline constexpr char kChat[] = "ChatSystem.ChatMgr";
inline constexpr char kConfig[] = "ConfigSystem.Config";
inline constexpr char kNetwork[] = "NetSystem.Network";
inline constexpr char kRelay[] = "NetSystem.Relay";
inline constexpr char kNetClient[] = "NetSystem.NetClient";
inline constexpr char kTimer[] = "TimeSystem.Timer";
inline constexpr char kEntitySystem[] = "EntitySystem.EntityMgr";
inline constexpr char kSceneObjects[] = "SceneSystem.SceneObjects";
inline constexpr char kEffectMgr[] = "EffectSystem.EffectMgr";
inline constexpr char kFileSystem[] = "FileSystem.FileMgr";
inline constexpr char kStateInfo[] = "StateSystem.StateInfo";
inline constexpr char kRequestContext[] = "NetSystem.RequestContext";
inline constexpr char kSceneWeather[] = "SceneSystem.Weather";
inline constexpr char kSceneCamera[] = "SceneSystem.Camera";
inline constexpr char kItemSystem[] = "ItemSystem.ItemMgr";
inline constexpr char kInputSystem[] = "InputSystem.Input";
// A host module the banquet logic finds and keeps without calling it.
inline constexpr char kCharacterView[] = "ActorSystem.CharacterView";

}  // namespace module_names
