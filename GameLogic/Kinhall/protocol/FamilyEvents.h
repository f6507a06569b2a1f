// The roots of the family event interfaces. Their events and the publishers that raise
// them come with the reply and UI-command decoding.
#pragma once

class IEvent {
public:
    virtual int IsEnabled() { return 1; }

protected:
    ~IEvent() = default;
};

class IFamilyProtocolHandlerEvent : public IEvent {
protected:
    ~IFamilyProtocolHandlerEvent() = default;
};

class IFamilyUIEvent : public IEvent {
protected:
    ~IFamilyUIEvent() = default;
};

// Empty defaults for every family protocol event: a listener overrides what it handles.
class TIFamilyProtocolHandlerEventHelper : public IFamilyProtocolHandlerEvent {
protected:
    ~TIFamilyProtocolHandlerEventHelper() = default;
};

// Empty defaults for every family UI event.
template <class Interface>
class TFamilyUIEventHelper : public Interface {
protected:
    ~TFamilyUIEventHelper() = default;
};

class IEventPublisher {
protected:
    ~IEventPublisher() = default;
};
