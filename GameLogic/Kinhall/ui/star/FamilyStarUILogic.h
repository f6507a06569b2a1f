// The family-star vote and statue.
#pragma once

#include "ui/UILogic.h"

class IFamilyStarUILogic : public IModule {
public:
    virtual ~IFamilyStarUILogic() = default;
};

class CFamilyStarUILogic final : public kinhall::UILogic<CFamilyStarUILogic, IFamilyStarUILogic>,
    public IUpdateAble {
public:
    void Update(int elapsedMs) override;

private:
    int OnModulesReady(SystemEvent* event);
    int OnShutdown(SystemEvent* event);
    int OnMapChanged(SystemEvent* event);
    int OnOpenPortraitDialog(SystemEvent* event);
    int OnOpenSpeechDialog(SystemEvent* event);

public:
    static constexpr EventMapEntry<CFamilyStarUILogic> kEventMap[] = {
        {host_events::kAllModulesCreated, &CFamilyStarUILogic::OnModulesReady},
        {host_events::kShutdown, &CFamilyStarUILogic::OnShutdown},
        {host_events::kMapEntered, &CFamilyStarUILogic::OnMapChanged},
        {host_events::kMapChanged, &CFamilyStarUILogic::OnMapChanged},
        {host_events::kOpenStarPortraitDialog, &CFamilyStarUILogic::OnOpenPortraitDialog},
        {host_events::kOpenStarSpeechDialog, &CFamilyStarUILogic::OnOpenSpeechDialog},
        {},
    };
};
