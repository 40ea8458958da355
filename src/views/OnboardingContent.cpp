/*
 * Turns a fixed table of ten guide steps into translated records. The table keeps untranslated
 * literals at file scope, and steps() looks each one up in the language of the moment, so a caller
 * that wants new texts after a language change has to call it again. Nothing is cached between
 * calls. The row order is the order of the guide.
 */
#include "views/OnboardingContent.h"

#include <iterator>

namespace {

// Plain pointers to string literals, so the table needs no QString and no translator when it is
// initialised.
struct StepText
{
    const char* title;
    const char* summary;
    const char* iconPath;
};

// Source texts are the translation keys; they are translated at every call.
const StepText kSteps[] = {
    {QT_TRANSLATE_NOOP("OnboardingContent", "连接与选择设备"),
     QT_TRANSLATE_NOOP("OnboardingContent", "点击左上角设备入口，选择设备或分辨率。没有画面时，先检查 USB 连接。"),
     ":/icons/rizadadore-device.svg"},
    {QT_TRANSLATE_NOOP("OnboardingContent", "拿起画笔"),
     QT_TRANSLATE_NOOP("OnboardingContent", "拍照或录制时，选择右侧画笔，在画面上拖动书写。直线、箭头和形状也在这里。"),
     ":/icons/rizadadore-pen.svg"},
    {QT_TRANSLATE_NOOP("OnboardingContent", "调整笔迹"),
     QT_TRANSLATE_NOOP("OnboardingContent", "色块选颜色，滑杆调粗细，下方切换线型。只影响接下来画的笔迹。"),
     ":/icons/rizadadore-color.svg"},
    {QT_TRANSLATE_NOOP("OnboardingContent", "擦除与撤销"),
     QT_TRANSLATE_NOOP("OnboardingContent", "橡皮擦只擦经过的部分。擦错了点“撤销”；“清空”会移除全部批注。"),
     ":/icons/rizadadore-eraser.svg"},
    {QT_TRANSLATE_NOOP("OnboardingContent", "查看画面细节"),
     QT_TRANSLATE_NOOP("OnboardingContent",
                       "“放大”立即生效；放大后用鼠标中键拖动画面。“适应画面”恢复全图，旋转按钮调整方向。"),
     ":/icons/rizadadore-zoom-in.svg"},
    {QT_TRANSLATE_NOOP("OnboardingContent", "拍照与冻结"),
     QT_TRANSLATE_NOOP("OnboardingContent",
                       "底部箭头切换模式。拍照旁的雪花可冻结画面，再点恢复；切换模式前先恢复实时预览。"),
     ":/icons/rizadadore-photo.svg"},
    {QT_TRANSLATE_NOOP("OnboardingContent", "录像与声音"),
     QT_TRANSLATE_NOOP("OnboardingContent", "切到录制，点击开始，再点停止。需要声音，先开启麦克风；停止后等待保存完成。"),
     ":/icons/rizadadore-record.svg"},
    {QT_TRANSLATE_NOOP("OnboardingContent", "扫描一张文档"),
     QT_TRANSLATE_NOOP("OnboardingContent",
                       "切到文档，默认自动裁剪；识别不准就手动拖四角，再点“扫描文档”。保存为单张图片。"),
     ":/icons/rizadadore-auto-crop.svg"},
    {QT_TRANSLATE_NOOP("OnboardingContent", "找到照片和录像"),
     QT_TRANSLATE_NOOP("OnboardingContent", "左下角查看最近 6 项图片或录像。更早的文件，从照片目录或录像目录打开。"),
     ":/icons/rizadadore-folder.svg"},
    {QT_TRANSLATE_NOOP("OnboardingContent", "设置与帮助"),
     QT_TRANSLATE_NOOP("OnboardingContent",
                       "无画面？到设置查看可用的权限入口，或打开设备诊断。想重看，点击设置左侧的引导按钮。"),
     ":/icons/guide.svg"},
};

} // namespace

QList<OnboardingStep> OnboardingContent::steps()
{
    QList<OnboardingStep> list;
    list.reserve(int(std::size(kSteps)));
    // Counts rows from 0, so 拿起画笔, the second row, gets index 1. Moving a row changes its index
    // and with it what the window uncovers.
    int index = 0;
    for (const StepText& step : kSteps) {
        // tr() searches the context named in Q_DECLARE_TR_FUNCTIONS, which must stay equal to the
        // one in the table's QT_TRANSLATE_NOOP marks; without a match it returns the Chinese
        // source text.
        list.append({tr(step.title), tr(step.summary), QString::fromLatin1(step.iconPath), index});
        ++index;
    }
    return list;
}
