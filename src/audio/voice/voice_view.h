#pragma once

#include <string_view>

namespace ludo {

/// How a take ended, as the three lines of the talk sheet.
struct TalkResult {
    std::string_view title;
    std::string_view body;
    std::string_view foot;

    bool operator==(const TalkResult&) const = default;
};

namespace TalkResults {

/// The system refused the permission to record.
inline constexpr TalkResult NeedsMicrophone{"需要麦克风", "先点允许，才能按住说话", "允许之后，再按住说一次"};
/// Recording is permitted, but the system has no microphone, or the one it has does not start.
inline constexpr TalkResult NoMicrophone{"没找到麦克风", "插上麦克风，或在系统的声音设置里选中它",
                                         "接好之后，再按住说一次"};
inline constexpr TalkResult ReleasedEarly{"没发出去", "按住久一点，说完一句再松开", "松得太快，房间里听不到"};
inline constexpr TalkResult NotRecorded{"没录上", "靠近话筒，按住再说一句", "格子没跳，就是没听到声音"};
inline constexpr TalkResult TooLong{"没发出去", "这句话太长了，说短一点", "按住一小会儿就松开"};
inline constexpr TalkResult Sent{"已发送", "同房的人马上能听到", "下次还是按住说，松开就发出去"};
inline constexpr TalkResult NotSent{"没发出去", "网络没送出去，再按住说一次", "松开后同房的人才能听到"};

}  // namespace TalkResults

/// The face of a `LudoVoice`: a component on the same object that implements this is told what to show.
class VoiceView {
public:
    virtual ~VoiceView() = default;

    virtual void PaintKey(bool /*down*/) {}
    /// Every hold ends in one of the two calls after this one. A result may be followed by another.
    virtual void ShowTalkHold() {}
    virtual void ShowTalkResult(const TalkResult&) {}
    virtual void HideTalk() {}

    /// Somebody's take begins to play. A seat outside 0..3 is nobody's row.
    virtual void ShowRow(int /*seat*/) {}
    virtual void HideRow() {}

    virtual void PaintMute(bool /*muted*/) {}
    /// Voice has been switched on or off for the match.
    virtual void ShowKeys(bool /*shown*/) {}
};

}  // namespace ludo
