<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>AppMessageBox</name>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CameraService</name>
    <message>
        <source>设备 %1</source>
        <translation>Device %1</translation>
    </message>
</context>
<context>
    <name>ImageProcessingService</name>
    <message>
        <source>正在处理图像...</source>
        <translation>Processing image...</translation>
    </message>
    <message>
        <source>图像处理完成</source>
        <translation>Image processing complete</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>选择</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>荧光笔</source>
        <translation>Highlighter</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Arrow</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>椭圆</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>橡皮擦</source>
        <translation>Eraser</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>适应画面</source>
        <translation>Fit to view</translation>
    </message>
    <message>
        <source>顺时针旋转90°</source>
        <translation>Rotate 90° clockwise</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>录制</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>文档</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>打开设备诊断</source>
        <translation>Open device diagnostics</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>最近素材</source>
        <translation>Recent materials</translation>
    </message>
    <message>
        <source>批注</source>
        <translation>Annotate</translation>
    </message>
    <message>
        <source>收起批注面板</source>
        <translation>Collapse the annotation panel</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>更多颜色</source>
        <translation>More colors</translation>
    </message>
    <message>
        <source>粗细</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>线型</source>
        <translation>Line style</translation>
    </message>
    <message>
        <source>实线</source>
        <translation>Solid</translation>
    </message>
    <message>
        <source>虚线</source>
        <translation>Dashed</translation>
    </message>
    <message>
        <source>点线</source>
        <translation>Dotted</translation>
    </message>
    <message>
        <source>旋转90°</source>
        <translation>Rotate 90°</translation>
    </message>
    <message>
        <source>拍照 (Space)</source>
        <translation>Take photo (Space)</translation>
    </message>
    <message>
        <source>开始/停止录像 (R)</source>
        <translation>Start/stop recording (R)</translation>
    </message>
    <message>
        <source>冻结画面 (F)</source>
        <translation>Freeze picture (F)</translation>
    </message>
    <message>
        <source>录像麦克风</source>
        <translation>Recording microphone</translation>
    </message>
    <message>
        <source>设备选择</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>更多图像参数</source>
        <translation>More image settings</translation>
    </message>
    <message>
        <source>正在扫描...</source>
        <translation>Scanning...</translation>
    </message>
    <message>
        <source>设备连接成功</source>
        <translation>Device connected</translation>
    </message>
    <message>
        <source>设备已断开</source>
        <translation>Device disconnected</translation>
    </message>
    <message>
        <source>无法旋转画面，请重试</source>
        <translation>Cannot rotate the picture. Please try again.</translation>
    </message>
    <message>
        <source>照片已保存</source>
        <translation>Photo saved</translation>
    </message>
    <message>
        <source>在文件夹中显示</source>
        <translation>Show in folder</translation>
    </message>
    <message>
        <source>文档已保存</source>
        <translation>Document saved</translation>
    </message>
    <message>
        <source>录像已保存</source>
        <translation>Recording saved</translation>
    </message>
    <message>
        <source>冻结状态</source>
        <translation>frozen</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>恢复实时预览 (F)</source>
        <translation>Resume live preview (F)</translation>
    </message>
    <message>
        <source>录像将包含麦克风声音</source>
        <translation>Recordings will include microphone sound</translation>
    </message>
    <message>
        <source>录像不包含麦克风声音</source>
        <translation>Recordings will not include microphone sound</translation>
    </message>
    <message>
        <source>选择颜色</source>
        <translation>Choose a color</translation>
    </message>
    <message>
        <source>连接设备后可用</source>
        <translation>Available once a device is connected</translation>
    </message>
    <message>
        <source>最近素材 %1</source>
        <translation>Recent materials %1</translation>
    </message>
    <message>
        <source>录像期间无法旋转画面</source>
        <translation>The picture cannot be rotated while recording</translation>
    </message>
    <message>
        <source>恢复实时预览后可旋转</source>
        <translation>Rotation is available after resuming the live preview</translation>
    </message>
    <message>
        <source>正在请求麦克风权限…</source>
        <translation>Requesting microphone access…</translation>
    </message>
    <message>
        <source>正在保存录像</source>
        <translation>Saving recording</translation>
    </message>
    <message>
        <source>停止录像 (R)</source>
        <translation>Stop recording (R)</translation>
    </message>
    <message>
        <source>开始录像 (R)</source>
        <translation>Start recording (R)</translation>
    </message>
    <message>
        <source>正在录制系统默认麦克风</source>
        <translation>Recording the system&apos;s default microphone</translation>
    </message>
    <message>
        <source>麦克风已停止，本次录像将继续但后续无声</source>
        <translation>The microphone stopped; the recording continues without sound</translation>
    </message>
    <message>
        <source>本次录像为无声视频</source>
        <translation>This recording has no sound</translation>
    </message>
    <message>
        <source>录像将使用系统默认麦克风</source>
        <translation>Recordings will use the system&apos;s default microphone</translation>
    </message>
    <message>
        <source>录制开始后不可更改</source>
        <translation>Cannot be changed once recording has started</translation>
    </message>
    <message>
        <source>展开批注面板</source>
        <translation>Expand the annotation panel</translation>
    </message>
    <message>
        <source>操作进行中无法切换模式</source>
        <translation>Cannot switch modes while an operation is in progress</translation>
    </message>
    <message>
        <source>收起模式选择</source>
        <translation>Close mode selection</translation>
    </message>
    <message>
        <source>选择拍照、录制或文档模式</source>
        <translation>Choose photo, record or document mode</translation>
    </message>
    <message>
        <source>拍摄模式</source>
        <translation>Capture mode</translation>
    </message>
    <message>
        <source>自动裁剪</source>
        <translation>Auto crop</translation>
    </message>
    <message>
        <source>手动选择：拖动四角调整文档边界</source>
        <translation>Manual selection: drag the four corners to fit the document&apos;s edges</translation>
    </message>
    <message>
        <source>手动选择</source>
        <translation>Manual selection</translation>
    </message>
    <message>
        <source>停止录像</source>
        <translation>Stop recording</translation>
    </message>
    <message>
        <source>正在保存...</source>
        <translation>Saving...</translation>
    </message>
    <message>
        <source>开始录像</source>
        <translation>Start recording</translation>
    </message>
    <message>
        <source>扫描文档</source>
        <translation>Scan document</translation>
    </message>
    <message>
        <source>扫描文档 (Space)</source>
        <translation>Scan document (Space)</translation>
    </message>
    <message>
        <source>未检测到文档，请调整位置或改用手动选择</source>
        <translation>No document detected. Adjust its position or use manual selection.</translation>
    </message>
    <message>
        <source>新手引导</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>偏好设置</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>主题</source>
        <translation>Theme</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>Follow system</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>日志与诊断</source>
        <translation>Logs and diagnostics</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>诊断服务不可用</source>
        <translation>The diagnostics service is unavailable</translation>
    </message>
    <message>
        <source>导出日志与诊断</source>
        <translation>Export logs and diagnostics</translation>
    </message>
    <message>
        <source>ZIP 文件 (*.zip)</source>
        <translation>ZIP files (*.zip)</translation>
    </message>
    <message>
        <source>诊断信息已导出</source>
        <translation>Diagnostics exported</translation>
    </message>
    <message>
        <source>导出失败，请检查目标路径是否可写</source>
        <translation>Export failed. Check that the target folder is writable.</translation>
    </message>
    <message>
        <source>无法创建诊断信息临时目录</source>
        <translation>Cannot create a temporary folder for the diagnostics</translation>
    </message>
    <message>
        <source>无法收集诊断信息，请查看日志</source>
        <translation>Cannot collect the diagnostics. Please check the logs.</translation>
    </message>
</context>
<context>
    <name>ModalPanel</name>
    <message>
        <source>关闭窗口</source>
        <translation>Close window</translation>
    </message>
</context>
<context>
    <name>OutputService</name>
    <message>
        <source>图像或保存路径无效</source>
        <translation>Invalid image or save path</translation>
    </message>
    <message>
        <source>无法创建目录: %1</source>
        <translation>Cannot create folder: %1</translation>
    </message>
    <message>
        <source>保存失败: %1</source>
        <translation>Save failed: %1</translation>
    </message>
</context>
<context>
    <name>RecordingService</name>
    <message>
        <source>已在录制中</source>
        <translation>Already recording</translation>
    </message>
    <message>
        <source>正在保存录像</source>
        <translation>Saving recording</translation>
    </message>
    <message>
        <source>录制文件路径为空</source>
        <translation>Recording file path is empty</translation>
    </message>
    <message>
        <source>无法创建录像目录：%1</source>
        <translation>Cannot create recording folder: %1</translation>
    </message>
    <message>
        <source>无效的视频分辨率: %1x%2</source>
        <translation>Invalid video resolution: %1x%2</translation>
    </message>
    <message>
        <source>启动录制失败（错误码 %1）</source>
        <translation>Could not start recording (error code %1)</translation>
    </message>
    <message>
        <source>创建录制器失败</source>
        <translation>Could not create the recorder</translation>
    </message>
    <message>
        <source>麦克风不可用，本次将录制无声视频</source>
        <translation>Microphone unavailable; this recording will have no sound</translation>
    </message>
    <message>
        <source>无法启动系统默认麦克风，本次将继续录制无声视频</source>
        <translation>Cannot start the system&apos;s default microphone; recording continues without sound</translation>
    </message>
    <message>
        <source>无法生成录像画面</source>
        <translation>Cannot produce the recording picture</translation>
    </message>
    <message>
        <source>写入录像帧失败（错误码 %1）</source>
        <translation>Could not write a video frame (error code %1)</translation>
    </message>
    <message>
        <source>停止录像失败（错误码 %1）</source>
        <translation>Could not stop recording (error code %1)</translation>
    </message>
    <message>
        <source>录像文件未生成或为空</source>
        <translation>The video file was not created or is empty</translation>
    </message>
    <message>
        <source>麦克风已停止，本次录像将继续但后续无声</source>
        <translation>The microphone stopped; the recording continues without sound</translation>
    </message>
    <message>
        <source>录像过程中发生错误（错误码 %1）</source>
        <translation>An error occurred while recording (error code %1)</translation>
    </message>
    <message>
        <source>录像失败</source>
        <translation>Recording failed</translation>
    </message>
</context>
<context>
    <name>WhiteboardModule</name>
    <message>
        <source>展台</source>
        <translation>Visualizer</translation>
    </message>
    <message>
        <source>实时展示画面，支持批注和录制</source>
        <translation>Live picture with annotation and recording</translation>
    </message>
</context>
<context>
    <name>WhiteboardSettingsPanel</name>
    <message>
        <source>输出效果</source>
        <translation>Output effect</translation>
    </message>
    <message>
        <source>输出格式</source>
        <translation>Output format</translation>
    </message>
    <message>
        <source>录制麦克风</source>
        <translation>Record microphone</translation>
    </message>
    <message>
        <source>开启后，录像将包含系统默认麦克风声音</source>
        <translation>When on, recordings include sound from the system&apos;s default microphone</translation>
    </message>
    <message>
        <source>命名方式</source>
        <translation>Naming</translation>
    </message>
    <message>
        <source>命名前缀</source>
        <translation>Name prefix</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>原图</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>Grayscale</translation>
    </message>
    <message>
        <source>黑白(二值化)</source>
        <translation>Black and white (threshold)</translation>
    </message>
    <message>
        <source>黑白(去底色)</source>
        <translation>Black and white (clean background)</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>日期时间</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>无后缀</source>
        <translation>No suffix</translation>
    </message>
    <message>
        <source>正在保存...</source>
        <translation>Saving...</translation>
    </message>
    <message>
        <source>停止录制</source>
        <translation>Stop recording</translation>
    </message>
    <message>
        <source>开始录制</source>
        <translation>Start recording</translation>
    </message>
    <message>
        <source>输入前缀</source>
        <translation>Enter a prefix</translation>
    </message>
</context>
<context>
    <name>WhiteboardViewModel</name>
    <message>
        <source>冻结状态下不可切换模式，请先恢复实时预览</source>
        <translation>Cannot switch modes while frozen. Resume the live preview first.</translation>
    </message>
    <message>
        <source>无法获取当前帧</source>
        <translation>Cannot get the current frame</translation>
    </message>
    <message>
        <source>设备未初始化</source>
        <translation>Device not initialized</translation>
    </message>
    <message>
        <source>视图未初始化</source>
        <translation>View not initialized</translation>
    </message>
    <message>
        <source>截图合成失败</source>
        <translation>Could not compose the picture</translation>
    </message>
    <message>
        <source>保存图像失败</source>
        <translation>Could not save the image</translation>
    </message>
    <message>
        <source>未能裁剪文档，请调整文档位置或改用手动选择</source>
        <translation>Could not crop the document. Adjust its position or use manual selection.</translation>
    </message>
    <message>
        <source>正在请求麦克风权限，请稍候</source>
        <translation>Requesting microphone access, please wait</translation>
    </message>
    <message>
        <source>冻结状态下不可录像，请先恢复实时预览</source>
        <translation>Cannot record while frozen. Resume the live preview first.</translation>
    </message>
    <message>
        <source>无法请求麦克风权限</source>
        <translation>Cannot request microphone access</translation>
    </message>
    <message>
        <source>麦克风受系统或组织限制</source>
        <translation>The microphone is restricted by the system or your organization</translation>
    </message>
    <message>
        <source>麦克风权限未允许，请在设置的“系统权限”中允许访问</source>
        <translation>Microphone access is not allowed. Allow it under &quot;System permissions&quot; in the settings.</translation>
    </message>
    <message>
        <source>当前无法使用麦克风</source>
        <translation>The microphone cannot be used right now</translation>
    </message>
    <message>
        <source>麦克风权限未允许，本次将录制无声视频</source>
        <translation>Microphone access is not allowed; this recording will have no sound</translation>
    </message>
</context>
</TS>
