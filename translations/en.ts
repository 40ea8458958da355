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
    <name>Application</name>
    <message>
        <source>设置文件无法备份，已原样保留；设置改存到 %1</source>
        <translation>The settings file could not be backed up and was left as it is; settings are now saved to %1</translation>
    </message>
    <message>
        <source>无法启动</source>
        <translation>Cannot start</translation>
    </message>
    <message>
        <source>ZorviRizadadore 已在运行（进程 %1），但没有响应。请结束该进程后再启动。</source>
        <translation>ZorviRizadadore is already running (process %1) but does not respond. End that process, then start again.</translation>
    </message>
</context>
<context>
    <name>CameraPropertiesDialog</name>
    <message>
        <source>设备属性</source>
        <translation>Device properties</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>设备已断开，无法继续调节属性</source>
        <translation>Device disconnected; its properties can no longer be adjusted</translation>
    </message>
    <message>
        <source>此设备不支持对焦距离调节</source>
        <translation>This device does not support focus distance adjustment</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Restore Defaults</translation>
    </message>
    <message>
        <source>关</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>开</source>
        <translation>On</translation>
    </message>
    <message>
        <source>电量</source>
        <translation>Battery</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>Got it</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>对比度</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>饱和度</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>锐度</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>伽马</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>色调</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>白平衡模式</source>
        <translation>White Balance Mode</translation>
    </message>
    <message>
        <source>自动白平衡</source>
        <translation>Auto White Balance</translation>
    </message>
    <message>
        <source>手动白平衡</source>
        <translation>Manual White Balance</translation>
    </message>
    <message>
        <source>色温</source>
        <translation>Color Temperature</translation>
    </message>
    <message>
        <source>LED 亮度</source>
        <translation>LED Brightness</translation>
    </message>
    <message>
        <source>曝光模式</source>
        <translation>Exposure Mode</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>手动</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>曝光时间</source>
        <translation>Exposure Time</translation>
    </message>
    <message>
        <source>对焦模式</source>
        <translation>Focus Mode</translation>
    </message>
    <message>
        <source>自动对焦 (AF)</source>
        <translation>Autofocus (AF)</translation>
    </message>
    <message>
        <source>手动对焦 (MF)</source>
        <translation>Manual Focus (MF)</translation>
    </message>
    <message>
        <source>对焦距离</source>
        <translation>Focus Distance</translation>
    </message>
    <message>
        <source>背光补偿</source>
        <translation>Backlight Compensation</translation>
    </message>
    <message>
        <source>电源频率</source>
        <translation>Power Line Frequency</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>50 Hz</source>
        <translation>50 Hz</translation>
    </message>
    <message>
        <source>60 Hz</source>
        <translation>60 Hz</translation>
    </message>
    <message>
        <source>缩放</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>光圈</source>
        <translation>Iris</translation>
    </message>
    <message>
        <source>水平转动</source>
        <translation>Pan</translation>
    </message>
    <message>
        <source>俯仰</source>
        <translation>Tilt</translation>
    </message>
    <message>
        <source>翻滚</source>
        <translation>Roll</translation>
    </message>
    <message>
        <source>色彩</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Device</translation>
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
    <name>GuideDialog</name>
    <message>
        <source>新手引导</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>第 %1 / %2 步</source>
        <translation>Step %1 of %2</translation>
    </message>
    <message>
        <source>关闭引导</source>
        <translation>Close the guide</translation>
    </message>
    <message>
        <source>跳过</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>开始引导</source>
        <translation>Start the guide</translation>
    </message>
    <message>
        <source>开始使用</source>
        <translation>Get started</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>转到第 %1 步：%2</source>
        <translation>Go to step %1: %2</translation>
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
    <name>LocalUpdateWindow</name>
    <message>
        <source>检查更新</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>检查中…</source>
        <translation>Checking…</translation>
    </message>
    <message>
        <source>正在检查更新…</source>
        <translation>Checking for updates…</translation>
    </message>
    <message>
        <source>发现新版</source>
        <translation>New version</translation>
    </message>
    <message>
        <source>有可用更新</source>
        <translation>An update is available</translation>
    </message>
    <message>
        <source>下载更新</source>
        <translation>Download update</translation>
    </message>
    <message>
        <source>下载中 %1%</source>
        <translation>Downloading %1%</translation>
    </message>
    <message>
        <source>正在下载更新</source>
        <translation>Downloading the update</translation>
    </message>
    <message>
        <source>关闭此窗口后下载仍会继续。</source>
        <translation>The download continues after you close this window.</translation>
    </message>
    <message>
        <source>待安装</source>
        <translation>Ready to install</translation>
    </message>
    <message>
        <source>更新已就绪</source>
        <translation>The update is ready</translation>
    </message>
    <message>
        <source>重启并安装</source>
        <translation>Restart and install</translation>
    </message>
    <message>
        <source>安装中…</source>
        <translation>Installing…</translation>
    </message>
    <message>
        <source>正在重启以安装更新…</source>
        <translation>Restarting to install the update…</translation>
    </message>
    <message>
        <source>已是最新版</source>
        <translation>Up to date</translation>
    </message>
    <message>
        <source>当前已是最新版本</source>
        <translation>You have the latest version</translation>
    </message>
    <message>
        <source>重新检查</source>
        <translation>Check again</translation>
    </message>
    <message>
        <source>采集正在进行</source>
        <translation>Capture in progress</translation>
    </message>
    <message>
        <source>检查失败</source>
        <translation>Check failed</translation>
    </message>
    <message>
        <source>无法检查更新</source>
        <translation>Could not check for updates</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>Update failed</translation>
    </message>
    <message>
        <source>下载或校验失败</source>
        <translation>Download or verification failed</translation>
    </message>
    <message>
        <source>重试</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>已恢复旧版</source>
        <translation>Previous version restored</translation>
    </message>
    <message>
        <source>已恢复到 %1</source>
        <translation>Restored to %1</translation>
    </message>
    <message>
        <source>新版未能启动，已重新打开原版本。</source>
        <translation>The new version failed to start, so the previous version was opened again.</translation>
    </message>
    <message>
        <source>更新完成</source>
        <translation>Update complete</translation>
    </message>
    <message>
        <source>已更新到 %1</source>
        <translation>Updated to %1</translation>
    </message>
    <message>
        <source>无法连接更新服务，请稍后重试。</source>
        <translation>Cannot reach the update service. Please try again later.</translation>
    </message>
    <message>
        <source>更新信息未通过校验，未安装任何更新。</source>
        <translation>The update information failed verification. Nothing was installed.</translation>
    </message>
    <message>
        <source>无法写入更新文件，请检查目录权限和可用空间。</source>
        <translation>Cannot write the update files. Check the folder&apos;s permissions and free space.</translation>
    </message>
    <message>
        <source>下载中断，当前版本未更改。请重试。</source>
        <translation>The download was interrupted; the current version is unchanged. Please try again.</translation>
    </message>
    <message>
        <source>更新文件未通过校验，当前版本未更改。请重新下载。</source>
        <translation>The update file failed verification; the current version is unchanged. Please download it again.</translation>
    </message>
    <message>
        <source>安装程序未能启动。当前版本未更改，请重试。</source>
        <translation>The installer could not start. The current version is unchanged; please try again.</translation>
    </message>
    <message>
        <source>请结束正在进行的拍照、扫描或录像，再继续更新。</source>
        <translation>Finish the photo, scan or recording in progress, then continue the update.</translation>
    </message>
    <message>
        <source>更新 ZorviRizadadore</source>
        <translation>Update ZorviRizadadore</translation>
    </message>
    <message>
        <source>当前版本 %1  →  可用版本 %2</source>
        <translation>Current version %1  →  available version %2</translation>
    </message>
    <message>
        <source>请将应用放在可写的 ~/Applications/ZorviRizadadore.app 文件夹中，或手动用新版本替换该文件夹。</source>
        <translation>Keep the app in a writable ~/Applications/ZorviRizadadore.app folder, or update it by hand by replacing that folder with the new version.</translation>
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
    <message>
        <source>选择设备、分辨率并调整图像参数</source>
        <translation>Choose the device and resolution and adjust the image</translation>
    </message>
    <message>
        <source>图片目录</source>
        <translation>Pictures folder</translation>
    </message>
    <message>
        <source>视频目录</source>
        <translation>Videos folder</translation>
    </message>
    <message>
        <source>正在处理...</source>
        <translation>Processing...</translation>
    </message>
    <message>
        <source>拍照或录像完成后，素材会显示在这里</source>
        <translation>Photos and recordings appear here once taken</translation>
    </message>
    <message>
        <source>请在录像或权限处理结束后再查看新手引导</source>
        <translation>Please open the guide once the recording or permission request has finished</translation>
    </message>
    <message>
        <source>认识你的工作台</source>
        <translation>Get to know your workspace</translation>
    </message>
    <message>
        <source>每次只看一个小技巧，无需连接设备。随时可以跳过，也能从标题栏重新打开。</source>
        <translation>One short tip at a time, no device needed. Skip whenever you like and reopen it from the title bar.</translation>
    </message>
    <message>
        <source>正在检测设备</source>
        <translation>Looking for devices</translation>
    </message>
    <message>
        <source>请稍候，正在查找可用的视频展台</source>
        <translation>Please wait while we look for an available visualizer</translation>
    </message>
    <message>
        <source>未检测到设备</source>
        <translation>No device detected</translation>
    </message>
    <message>
        <source>请连接 Zorvi 视频展台，或检查 USB 连接</source>
        <translation>Connect a Zorvi visualizer or check the USB connection</translation>
    </message>
    <message>
        <source>设备连接已中断</source>
        <translation>The device connection was lost</translation>
    </message>
    <message>
        <source>重新连接设备后将自动恢复实时预览</source>
        <translation>The live preview resumes once the device is reconnected</translation>
    </message>
    <message>
        <source>无法启动预览</source>
        <translation>Cannot start the preview</translation>
    </message>
    <message>
        <source>请重新选择设备或分辨率；若仍失败，请重新连接 USB</source>
        <translation>Choose the device or resolution again; if that fails, reconnect the USB cable</translation>
    </message>
    <message>
        <source>需要摄像头访问权限</source>
        <translation>Camera access is required</translation>
    </message>
    <message>
        <source>摄像头访问受到系统限制</source>
        <translation>Camera access is restricted by the system</translation>
    </message>
    <message>
        <source>请在“设置 → 常规 → 系统权限”中查看摄像头权限；也可以打开设备诊断获取帮助。</source>
        <translation>Check the camera permission under &quot;Settings → General → System permissions&quot;, or open the device diagnostics for help.</translation>
    </message>
    <message>
        <source>设置无法写入文件，重启后更改将丢失</source>
        <translation>Settings cannot be written to file; changes will be lost after a restart</translation>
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
    <name>OnboardingContent</name>
    <message>
        <source>连接与选择设备</source>
        <translation>Connect and choose a device</translation>
    </message>
    <message>
        <source>点击左上角设备入口，选择设备或分辨率。没有画面时，先检查 USB 连接。</source>
        <translation>Click the device entry at the top left to choose a device or resolution. No picture? Check the USB connection first.</translation>
    </message>
    <message>
        <source>拿起画笔</source>
        <translation>Pick up the pen</translation>
    </message>
    <message>
        <source>拍照或录制时，选择右侧画笔，在画面上拖动书写。直线、箭头和形状也在这里。</source>
        <translation>In photo or record mode, choose the pen on the right and drag on the picture to write. Lines, arrows and shapes are here too.</translation>
    </message>
    <message>
        <source>调整笔迹</source>
        <translation>Adjust the strokes</translation>
    </message>
    <message>
        <source>色块选颜色，滑杆调粗细，下方切换线型。只影响接下来画的笔迹。</source>
        <translation>Pick a color from the swatches, set the width with the slider and switch the line style below. Only affects what you draw next.</translation>
    </message>
    <message>
        <source>擦除与撤销</source>
        <translation>Erase and undo</translation>
    </message>
    <message>
        <source>橡皮擦只擦经过的部分。擦错了点“撤销”；“清空”会移除全部批注。</source>
        <translation>The eraser removes only what it passes over. Erased too much? Click &quot;Undo&quot;; &quot;Clear&quot; removes every annotation.</translation>
    </message>
    <message>
        <source>查看画面细节</source>
        <translation>Look at the details</translation>
    </message>
    <message>
        <source>“放大”立即生效；放大后用鼠标中键拖动画面。“适应画面”恢复全图，旋转按钮调整方向。</source>
        <translation>&quot;Zoom in&quot; works at once; once zoomed, drag the picture with the middle mouse button. &quot;Fit to view&quot; shows the whole picture again, and the rotate button turns it.</translation>
    </message>
    <message>
        <source>拍照与冻结</source>
        <translation>Photos and freezing</translation>
    </message>
    <message>
        <source>底部箭头切换模式。拍照旁的雪花可冻结画面，再点恢复；切换模式前先恢复实时预览。</source>
        <translation>The arrow at the bottom switches modes. The snowflake beside the photo button freezes the picture; click again to resume. Resume the live preview before switching modes.</translation>
    </message>
    <message>
        <source>录像与声音</source>
        <translation>Recording and sound</translation>
    </message>
    <message>
        <source>切到录制，点击开始，再点停止。需要声音，先开启麦克风；停止后等待保存完成。</source>
        <translation>Switch to record mode, click start, then stop. For sound, turn on the microphone first; after stopping, wait until saving has finished.</translation>
    </message>
    <message>
        <source>扫描一张文档</source>
        <translation>Scan a document</translation>
    </message>
    <message>
        <source>切到文档，默认自动裁剪；识别不准就手动拖四角，再点“扫描文档”。保存为单张图片。</source>
        <translation>Switch to document mode; cropping is automatic by default. If the detection is off, drag the four corners by hand, then click &quot;Scan document&quot;. Each scan is saved as one image.</translation>
    </message>
    <message>
        <source>找到照片和录像</source>
        <translation>Find photos and recordings</translation>
    </message>
    <message>
        <source>左下角查看最近 6 项图片或录像。更早的文件，从照片目录或录像目录打开。</source>
        <translation>The bottom left shows your 6 most recent pictures or recordings. Open older files from the photo or recording folder.</translation>
    </message>
    <message>
        <source>设置与帮助</source>
        <translation>Settings and help</translation>
    </message>
    <message>
        <source>无画面？到设置查看可用的权限入口，或打开设备诊断。想重看，点击设置左侧的引导按钮。</source>
        <translation>No picture? Look in the settings for the permission options, or open the device diagnostics. To see this guide again, click the guide button to the left of the settings.</translation>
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
        <source>磁盘已满</source>
        <translation>Disk full</translation>
    </message>
    <message>
        <source>没有写入权限</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>磁盘为只读</source>
        <translation>The disk is read-only</translation>
    </message>
    <message>
        <source>文件名过长</source>
        <translation>File name too long</translation>
    </message>
    <message>
        <source>保存文件夹不存在</source>
        <translation>The save folder does not exist</translation>
    </message>
    <message>
        <source>写入文件时出错</source>
        <translation>Error while writing the file</translation>
    </message>
    <message>
        <source>无法编码图像</source>
        <translation>Cannot encode the image</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>选择...</source>
        <translation>Choose...</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space</translation>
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
    <message>
        <source>%1。已录制的部分已保存：%2</source>
        <translation>%1. What was recorded so far is saved: %2</translation>
    </message>
    <message>
        <source>磁盘已满，录像已停止</source>
        <translation>The disk is full; recording stopped</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>与当前预览分辨率一致</source>
        <translation>Same as the current preview resolution</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>常规</source>
        <translation>General</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>录像</source>
        <translation>Recording</translation>
    </message>
    <message>
        <source>快捷键</source>
        <translation>Shortcuts</translation>
    </message>
    <message>
        <source>设备诊断</source>
        <translation>Device diagnostics</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>Follow system</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Language</translation>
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
        <source>主题</source>
        <translation>Theme</translation>
    </message>
    <message>
        <source>系统权限</source>
        <translation>System permissions</translation>
    </message>
    <message>
        <source>选择拍照保存位置</source>
        <translation>Choose where photos are saved</translation>
    </message>
    <message>
        <source>保存位置</source>
        <translation>Save location</translation>
    </message>
    <message>
        <source>格式</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>画面 + 批注</source>
        <translation>Picture + annotations</translation>
    </message>
    <message>
        <source>仅原始画面</source>
        <translation>Original picture only</translation>
    </message>
    <message>
        <source>批注输出</source>
        <translation>Annotation output</translation>
    </message>
    <message>
        <source>输出尺寸</source>
        <translation>Output size</translation>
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
        <source>仅前缀</source>
        <translation>Prefix only</translation>
    </message>
    <message>
        <source>命名方式</source>
        <translation>Naming</translation>
    </message>
    <message>
        <source>文件名前缀</source>
        <translation>File name prefix</translation>
    </message>
    <message>
        <source>拍照时播放快门声音</source>
        <translation>Play a shutter sound when taking photos</translation>
    </message>
    <message>
        <source>提示音</source>
        <translation>Sounds</translation>
    </message>
    <message>
        <source>选择录像保存位置</source>
        <translation>Choose where recordings are saved</translation>
    </message>
    <message>
        <source>包含动态批注</source>
        <translation>Include live annotations</translation>
    </message>
    <message>
        <source>批注</source>
        <translation>Annotations</translation>
    </message>
    <message>
        <source>录制麦克风声音</source>
        <translation>Record microphone sound</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>使用系统默认麦克风；录制开始后不可更改</source>
        <translation>Uses the system&apos;s default microphone; cannot be changed once recording has started</translation>
    </message>
    <message>
        <source>冻结 / 恢复</source>
        <translation>Freeze / resume</translation>
    </message>
    <message>
        <source>开始 / 停止录像</source>
        <translation>Start / stop recording</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Pen</translation>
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
        <source>关闭浮层</source>
        <translation>Close popovers</translation>
    </message>
    <message>
        <source>用于检查当前系统环境和已连接的视频设备。设备接入或移除后会自动更新。</source>
        <translation>Checks this system and the connected video devices. Updates automatically when a device is plugged in or removed.</translation>
    </message>
    <message>
        <source>系统摘要</source>
        <translation>System summary</translation>
    </message>
    <message>
        <source>本机连接设备</source>
        <translation>Devices connected to this computer</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>识别结果</source>
        <translation>Recognition</translation>
    </message>
    <message>
        <source>连接方式</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>复制设备信息</source>
        <translation>Copy device information</translation>
    </message>
    <message>
        <source>导出诊断包</source>
        <translation>Export diagnostics package</translation>
    </message>
    <message>
        <source>© Zorvi。保留所有权利。</source>
        <translation>© Zorvi. All rights reserved.</translation>
    </message>
    <message>
        <source>摄像头</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>未知权限</source>
        <translation>Unknown permission</translation>
    </message>
    <message>
        <source>用于实时预览、拍照和录像</source>
        <translation>Used for the live preview, photos and recordings</translation>
    </message>
    <message>
        <source>仅在录制声音时使用</source>
        <translation>Used only when recording sound</translation>
    </message>
    <message>
        <source>已允许</source>
        <translation>Allowed</translation>
    </message>
    <message>
        <source>尚未请求</source>
        <translation>Not requested</translation>
    </message>
    <message>
        <source>未允许</source>
        <translation>Not allowed</translation>
    </message>
    <message>
        <source>受系统或组织限制</source>
        <translation>Restricted by the system or organization</translation>
    </message>
    <message>
        <source>由系统管理</source>
        <translation>Managed by the system</translation>
    </message>
    <message>
        <source>无法确定</source>
        <translation>Undetermined</translation>
    </message>
    <message>
        <source>请求访问</source>
        <translation>Request access</translation>
    </message>
    <message>
        <source>打开系统设置</source>
        <translation>Open system settings</translation>
    </message>
    <message>
        <source>正在请求…</source>
        <translation>Requesting…</translation>
    </message>
    <message>
        <source>无法请求系统权限</source>
        <translation>Cannot request the system permission</translation>
    </message>
    <message>
        <source>无法打开系统权限设置</source>
        <translation>Cannot open the system permission settings</translation>
    </message>
    <message>
        <source>麦克风受系统或组织限制</source>
        <translation>The microphone is restricted by the system or your organization</translation>
    </message>
    <message>
        <source>麦克风权限未允许，已保持关闭</source>
        <translation>Microphone access is not allowed; it stays off</translation>
    </message>
    <message>
        <source>无法请求麦克风权限</source>
        <translation>Cannot request microphone access</translation>
    </message>
    <message>
        <source>麦克风权限未允许，请在“系统权限”中允许访问</source>
        <translation>Microphone access is not allowed. Allow it under &quot;System permissions&quot;.</translation>
    </message>
    <message>
        <source>当前无法使用麦克风</source>
        <translation>The microphone cannot be used right now</translation>
    </message>
    <message>
        <source>应用：%1</source>
        <translation>Application: %1</translation>
    </message>
    <message>
        <source>操作系统：%1</source>
        <translation>Operating system: %1</translation>
    </message>
    <message>
        <source>内核：%1</source>
        <translation>Kernel: %1</translation>
    </message>
    <message>
        <source>架构：%1</source>
        <translation>Architecture: %1</translation>
    </message>
    <message>
        <source>QXSDK：%1</source>
        <translation>QXSDK: %1</translation>
    </message>
    <message>
        <source>%1权限：%2</source>
        <translation>%1 permission: %2</translation>
    </message>
    <message>
        <source>诊断接口不可用</source>
        <translation>Diagnostics interface unavailable</translation>
    </message>
    <message>
        <source>未检测到连接设备</source>
        <translation>No connected device detected</translation>
    </message>
    <message>
        <source>显示 %1 个，共 %2 个</source>
        <translation>Showing %1 of %2</translation>
    </message>
    <message>
        <source>共 %1 个</source>
        <translation>%1 in total</translation>
    </message>
    <message>
        <source>受支持</source>
        <translation>Supported</translation>
    </message>
    <message>
        <source>已检测，暂不支持</source>
        <translation>Detected, not supported yet</translation>
    </message>
    <message>
        <source>已检测，无法读取 VID/PID</source>
        <translation>Detected, VID/PID unreadable</translation>
    </message>
    <message>
        <source>其他视频设备</source>
        <translation>Other video device</translation>
    </message>
    <message>
        <source>USB（已确认）</source>
        <translation>USB (confirmed)</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>未命名设备</source>
        <translation>Unnamed device</translation>
    </message>
    <message>
        <source>不可用</source>
        <translation>Unavailable</translation>
    </message>
    <message>
        <source>设备信息已复制</source>
        <translation>Device information copied</translation>
    </message>
</context>
<context>
    <name>StartupRecovery</name>
    <message>
        <source>无法启动</source>
        <translation>Cannot start</translation>
    </message>
    <message>
        <source>上次软件更新未能完成，且无法自动恢复。请删除文件 %1 后再打开程序。</source>
        <translation>The last software update did not finish and cannot be recovered automatically. Delete the file %1, then open the program again.</translation>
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
    <message>
        <source>保存图像失败：%1</source>
        <translation>Could not save the image: %1</translation>
    </message>
    <message>
        <source>照片正在保存，请稍后再拍</source>
        <translation>Photos are still being saved. Please try again in a moment</translation>
    </message>
</context>
</TS>
