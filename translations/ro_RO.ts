<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO" sourcelanguage="zh_CN">
<context>
    <name>AppMessageBox</name>
    <message>
        <source>取消</source>
        <translation>Anulare</translation>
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
        <translation>Dispozitiv %1</translation>
    </message>
</context>
<context>
    <name>ImageProcessingService</name>
    <message>
        <source>正在处理图像...</source>
        <translation>Se procesează imaginea...</translation>
    </message>
    <message>
        <source>图像处理完成</source>
        <translation>Procesarea imaginii s-a încheiat</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>选择</source>
        <translation>Selectare</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Stilou</translation>
    </message>
    <message>
        <source>荧光笔</source>
        <translation>Marker</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Săgeată</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Dreptunghi</translation>
    </message>
    <message>
        <source>椭圆</source>
        <translation>Elipsă</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>橡皮擦</source>
        <translation>Radieră</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Refă</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Golește</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Mărește</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Micșorează</translation>
    </message>
    <message>
        <source>适应画面</source>
        <translation>Potrivește în vizualizare</translation>
    </message>
    <message>
        <source>顺时针旋转90°</source>
        <translation>Rotește cu 90° în sens orar</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>录制</source>
        <translation>Înregistrare</translation>
    </message>
    <message>
        <source>文档</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>打开设备诊断</source>
        <translation>Deschide diagnosticarea dispozitivului</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Dispozitiv</translation>
    </message>
    <message>
        <source>最近素材</source>
        <translation>Materiale recente</translation>
    </message>
    <message>
        <source>批注</source>
        <translation>Adnotare</translation>
    </message>
    <message>
        <source>收起批注面板</source>
        <translation>Restrânge panoul de adnotare</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Culoare</translation>
    </message>
    <message>
        <source>更多颜色</source>
        <translation>Mai multe culori</translation>
    </message>
    <message>
        <source>粗细</source>
        <translation>Grosime</translation>
    </message>
    <message>
        <source>线型</source>
        <translation>Stil linie</translation>
    </message>
    <message>
        <source>实线</source>
        <translation>Continuă</translation>
    </message>
    <message>
        <source>虚线</source>
        <translation>Întreruptă</translation>
    </message>
    <message>
        <source>点线</source>
        <translation>Punctată</translation>
    </message>
    <message>
        <source>旋转90°</source>
        <translation>Rotește cu 90°</translation>
    </message>
    <message>
        <source>拍照 (Space)</source>
        <translation>Fă o fotografie (Space)</translation>
    </message>
    <message>
        <source>开始/停止录像 (R)</source>
        <translation>Pornește/oprește înregistrarea (R)</translation>
    </message>
    <message>
        <source>冻结画面 (F)</source>
        <translation>Îngheață imaginea (F)</translation>
    </message>
    <message>
        <source>录像麦克风</source>
        <translation>Microfon pentru înregistrare</translation>
    </message>
    <message>
        <source>设备选择</source>
        <translation>Dispozitiv</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Rezoluție</translation>
    </message>
    <message>
        <source>更多图像参数</source>
        <translation>Mai multe setări de imagine</translation>
    </message>
    <message>
        <source>正在扫描...</source>
        <translation>Se scanează...</translation>
    </message>
    <message>
        <source>设备连接成功</source>
        <translation>Dispozitiv conectat</translation>
    </message>
    <message>
        <source>设备已断开</source>
        <translation>Dispozitiv deconectat</translation>
    </message>
    <message>
        <source>无法旋转画面，请重试</source>
        <translation>Imaginea nu poate fi rotită. Încercați din nou.</translation>
    </message>
    <message>
        <source>照片已保存</source>
        <translation>Fotografie salvată</translation>
    </message>
    <message>
        <source>在文件夹中显示</source>
        <translation>Arată în dosar</translation>
    </message>
    <message>
        <source>文档已保存</source>
        <translation>Document salvat</translation>
    </message>
    <message>
        <source>录像已保存</source>
        <translation>Înregistrare salvată</translation>
    </message>
    <message>
        <source>冻结状态</source>
        <translation>Imagine înghețată</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notificare</translation>
    </message>
    <message>
        <source>恢复实时预览 (F)</source>
        <translation>Reia previzualizarea live (F)</translation>
    </message>
    <message>
        <source>录像将包含麦克风声音</source>
        <translation>Înregistrările vor include sunetul microfonului</translation>
    </message>
    <message>
        <source>录像不包含麦克风声音</source>
        <translation>Înregistrările nu vor include sunetul microfonului</translation>
    </message>
    <message>
        <source>选择颜色</source>
        <translation>Alegeți o culoare</translation>
    </message>
    <message>
        <source>连接设备后可用</source>
        <translation>Disponibil după conectarea unui dispozitiv</translation>
    </message>
    <message>
        <source>最近素材 %1</source>
        <translation>Materiale recente %1</translation>
    </message>
    <message>
        <source>录像期间无法旋转画面</source>
        <translation>Imaginea nu poate fi rotită în timpul înregistrării</translation>
    </message>
    <message>
        <source>恢复实时预览后可旋转</source>
        <translation>Rotirea este disponibilă după reluarea previzualizării live</translation>
    </message>
    <message>
        <source>正在请求麦克风权限…</source>
        <translation>Se solicită accesul la microfon…</translation>
    </message>
    <message>
        <source>正在保存录像</source>
        <translation>Se salvează înregistrarea</translation>
    </message>
    <message>
        <source>停止录像 (R)</source>
        <translation>Oprește înregistrarea (R)</translation>
    </message>
    <message>
        <source>开始录像 (R)</source>
        <translation>Pornește înregistrarea (R)</translation>
    </message>
    <message>
        <source>正在录制系统默认麦克风</source>
        <translation>Se înregistrează microfonul implicit al sistemului</translation>
    </message>
    <message>
        <source>麦克风已停止，本次录像将继续但后续无声</source>
        <translation>Microfonul s-a oprit, înregistrarea continuă fără sunet</translation>
    </message>
    <message>
        <source>本次录像为无声视频</source>
        <translation>Această înregistrare este fără sunet</translation>
    </message>
    <message>
        <source>录像将使用系统默认麦克风</source>
        <translation>Înregistrările vor folosi microfonul implicit al sistemului</translation>
    </message>
    <message>
        <source>录制开始后不可更改</source>
        <translation>Nu poate fi schimbat după pornirea înregistrării</translation>
    </message>
    <message>
        <source>展开批注面板</source>
        <translation>Extinde panoul de adnotare</translation>
    </message>
    <message>
        <source>操作进行中无法切换模式</source>
        <translation>Modul nu poate fi schimbat în timpul unei operații</translation>
    </message>
    <message>
        <source>收起模式选择</source>
        <translation>Închide selecția modului</translation>
    </message>
    <message>
        <source>选择拍照、录制或文档模式</source>
        <translation>Alegeți modul foto, înregistrare sau document</translation>
    </message>
    <message>
        <source>拍摄模式</source>
        <translation>Mod de captură</translation>
    </message>
    <message>
        <source>自动裁剪</source>
        <translation>Decupare automată</translation>
    </message>
    <message>
        <source>手动选择：拖动四角调整文档边界</source>
        <translation>Selecție manuală: trageți cele patru colțuri la marginile documentului</translation>
    </message>
    <message>
        <source>手动选择</source>
        <translation>Selecție manuală</translation>
    </message>
    <message>
        <source>停止录像</source>
        <translation>Oprește înregistrarea</translation>
    </message>
    <message>
        <source>正在保存...</source>
        <translation>Se salvează...</translation>
    </message>
    <message>
        <source>开始录像</source>
        <translation>Pornește înregistrarea</translation>
    </message>
    <message>
        <source>扫描文档</source>
        <translation>Scanează documentul</translation>
    </message>
    <message>
        <source>扫描文档 (Space)</source>
        <translation>Scanează documentul (Space)</translation>
    </message>
    <message>
        <source>未检测到文档，请调整位置或改用手动选择</source>
        <translation>Niciun document detectat. Ajustați poziția sau folosiți selecția manuală.</translation>
    </message>
    <message>
        <source>新手引导</source>
        <translation>Ghid de pornire</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Limbă</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Setări</translation>
    </message>
    <message>
        <source>偏好设置</source>
        <translation>Preferințe</translation>
    </message>
    <message>
        <source>主题</source>
        <translation>Temă</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>Urmează sistemul</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>Luminos</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>Întunecat</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exportă</translation>
    </message>
    <message>
        <source>日志与诊断</source>
        <translation>Jurnale și diagnosticare</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Ajutor</translation>
    </message>
    <message>
        <source>诊断服务不可用</source>
        <translation>Serviciul de diagnosticare nu este disponibil</translation>
    </message>
    <message>
        <source>导出日志与诊断</source>
        <translation>Exportă jurnalele și diagnosticarea</translation>
    </message>
    <message>
        <source>ZIP 文件 (*.zip)</source>
        <translation>Fișiere ZIP (*.zip)</translation>
    </message>
    <message>
        <source>诊断信息已导出</source>
        <translation>Diagnosticare exportată</translation>
    </message>
    <message>
        <source>导出失败，请检查目标路径是否可写</source>
        <translation>Exportul a eșuat. Verificați dacă dosarul țintă permite scrierea.</translation>
    </message>
    <message>
        <source>无法创建诊断信息临时目录</source>
        <translation>Nu se poate crea un dosar temporar pentru diagnosticare</translation>
    </message>
    <message>
        <source>无法收集诊断信息，请查看日志</source>
        <translation>Diagnosticarea nu poate fi colectată. Verificați jurnalele.</translation>
    </message>
</context>
<context>
    <name>ModalPanel</name>
    <message>
        <source>关闭窗口</source>
        <translation>Închide fereastra</translation>
    </message>
</context>
<context>
    <name>OutputService</name>
    <message>
        <source>图像或保存路径无效</source>
        <translation>Imagine sau cale de salvare nevalidă</translation>
    </message>
    <message>
        <source>无法创建目录: %1</source>
        <translation>Nu se poate crea dosarul: %1</translation>
    </message>
    <message>
        <source>保存失败: %1</source>
        <translation>Salvarea a eșuat: %1</translation>
    </message>
</context>
<context>
    <name>RecordingService</name>
    <message>
        <source>已在录制中</source>
        <translation>Înregistrarea este deja în curs</translation>
    </message>
    <message>
        <source>正在保存录像</source>
        <translation>Se salvează înregistrarea</translation>
    </message>
    <message>
        <source>录制文件路径为空</source>
        <translation>Calea fișierului de înregistrare este goală</translation>
    </message>
    <message>
        <source>无法创建录像目录：%1</source>
        <translation>Nu se poate crea dosarul înregistrărilor: %1</translation>
    </message>
    <message>
        <source>无效的视频分辨率: %1x%2</source>
        <translation>Rezoluție video nevalidă: %1x%2</translation>
    </message>
    <message>
        <source>启动录制失败（错误码 %1）</source>
        <translation>Înregistrarea nu a putut porni (cod de eroare %1)</translation>
    </message>
    <message>
        <source>创建录制器失败</source>
        <translation>Înregistratorul nu a putut fi creat</translation>
    </message>
    <message>
        <source>麦克风不可用，本次将录制无声视频</source>
        <translation>Microfonul nu este disponibil, această înregistrare va fi fără sunet</translation>
    </message>
    <message>
        <source>无法启动系统默认麦克风，本次将继续录制无声视频</source>
        <translation>Microfonul implicit al sistemului nu poate porni, înregistrarea continuă fără sunet</translation>
    </message>
    <message>
        <source>无法生成录像画面</source>
        <translation>Nu se poate genera imaginea înregistrării</translation>
    </message>
    <message>
        <source>写入录像帧失败（错误码 %1）</source>
        <translation>Cadrul video nu a putut fi scris (cod de eroare %1)</translation>
    </message>
    <message>
        <source>停止录像失败（错误码 %1）</source>
        <translation>Înregistrarea nu a putut fi oprită (cod de eroare %1)</translation>
    </message>
    <message>
        <source>录像文件未生成或为空</source>
        <translation>Fișierul video nu a fost creat sau este gol</translation>
    </message>
    <message>
        <source>麦克风已停止，本次录像将继续但后续无声</source>
        <translation>Microfonul s-a oprit, înregistrarea continuă fără sunet</translation>
    </message>
    <message>
        <source>录像过程中发生错误（错误码 %1）</source>
        <translation>A apărut o eroare în timpul înregistrării (cod de eroare %1)</translation>
    </message>
    <message>
        <source>录像失败</source>
        <translation>Înregistrarea a eșuat</translation>
    </message>
</context>
<context>
    <name>WhiteboardModule</name>
    <message>
        <source>展台</source>
        <translation>Cameră de documente</translation>
    </message>
    <message>
        <source>实时展示画面，支持批注和录制</source>
        <translation>Imagine live cu adnotări și înregistrare</translation>
    </message>
</context>
<context>
    <name>WhiteboardSettingsPanel</name>
    <message>
        <source>输出效果</source>
        <translation>Efect de ieșire</translation>
    </message>
    <message>
        <source>输出格式</source>
        <translation>Format de ieșire</translation>
    </message>
    <message>
        <source>录制麦克风</source>
        <translation>Înregistrează microfonul</translation>
    </message>
    <message>
        <source>开启后，录像将包含系统默认麦克风声音</source>
        <translation>Când este activat, înregistrările includ sunetul microfonului implicit</translation>
    </message>
    <message>
        <source>命名方式</source>
        <translation>Denumire</translation>
    </message>
    <message>
        <source>命名前缀</source>
        <translation>Prefixul numelui</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Fotografie</translation>
    </message>
    <message>
        <source>原图</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>Tonuri de gri</translation>
    </message>
    <message>
        <source>黑白(二值化)</source>
        <translation>Alb-negru (prag)</translation>
    </message>
    <message>
        <source>黑白(去底色)</source>
        <translation>Alb-negru (fundal curățat)</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Număr de ordine</translation>
    </message>
    <message>
        <source>日期时间</source>
        <translation>Dată și oră</translation>
    </message>
    <message>
        <source>无后缀</source>
        <translation>Fără sufix</translation>
    </message>
    <message>
        <source>正在保存...</source>
        <translation>Se salvează...</translation>
    </message>
    <message>
        <source>停止录制</source>
        <translation>Oprește înregistrarea</translation>
    </message>
    <message>
        <source>开始录制</source>
        <translation>Pornește înregistrarea</translation>
    </message>
    <message>
        <source>输入前缀</source>
        <translation>Introduceți un prefix</translation>
    </message>
</context>
<context>
    <name>WhiteboardViewModel</name>
    <message>
        <source>冻结状态下不可切换模式，请先恢复实时预览</source>
        <translation>Imagine înghețată: nu se poate schimba modul. Reluați mai întâi previzualizarea live.</translation>
    </message>
    <message>
        <source>无法获取当前帧</source>
        <translation>Nu se poate obține cadrul curent</translation>
    </message>
    <message>
        <source>设备未初始化</source>
        <translation>Dispozitivul nu este inițializat</translation>
    </message>
    <message>
        <source>视图未初始化</source>
        <translation>Vizualizarea nu este inițializată</translation>
    </message>
    <message>
        <source>截图合成失败</source>
        <translation>Imaginea nu a putut fi compusă</translation>
    </message>
    <message>
        <source>保存图像失败</source>
        <translation>Imaginea nu a putut fi salvată</translation>
    </message>
    <message>
        <source>未能裁剪文档，请调整文档位置或改用手动选择</source>
        <translation>Documentul nu a putut fi decupat. Ajustați poziția sau folosiți selecția manuală.</translation>
    </message>
    <message>
        <source>正在请求麦克风权限，请稍候</source>
        <translation>Se solicită accesul la microfon, așteptați</translation>
    </message>
    <message>
        <source>冻结状态下不可录像，请先恢复实时预览</source>
        <translation>Imagine înghețată: nu se poate înregistra. Reluați mai întâi previzualizarea live.</translation>
    </message>
    <message>
        <source>无法请求麦克风权限</source>
        <translation>Nu se poate solicita accesul la microfon</translation>
    </message>
    <message>
        <source>麦克风受系统或组织限制</source>
        <translation>Microfonul este restricționat de sistem sau de organizație</translation>
    </message>
    <message>
        <source>麦克风权限未允许，请在设置的“系统权限”中允许访问</source>
        <translation>Accesul la microfon nu este permis. Permiteți-l în „Permisiuni de sistem” din setări.</translation>
    </message>
    <message>
        <source>当前无法使用麦克风</source>
        <translation>Microfonul nu poate fi folosit acum</translation>
    </message>
    <message>
        <source>麦克风权限未允许，本次将录制无声视频</source>
        <translation>Accesul la microfon nu este permis, această înregistrare va fi fără sunet</translation>
    </message>
</context>
</TS>
