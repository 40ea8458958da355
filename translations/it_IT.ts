<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="zh_CN">
<context>
    <name>AppMessageBox</name>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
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
        <translation>Dispositivo %1</translation>
    </message>
</context>
<context>
    <name>ImageProcessingService</name>
    <message>
        <source>正在处理图像...</source>
        <translation>Elaborazione immagine...</translation>
    </message>
    <message>
        <source>图像处理完成</source>
        <translation>Elaborazione immagine completata</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>选择</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Penna</translation>
    </message>
    <message>
        <source>荧光笔</source>
        <translation>Evidenziatore</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Freccia</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>椭圆</source>
        <translation>Ellisse</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>橡皮擦</source>
        <translation>Gomma</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Cancella tutto</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>适应画面</source>
        <translation>Adatta alla vista</translation>
    </message>
    <message>
        <source>顺时针旋转90°</source>
        <translation>Ruota di 90° in senso orario</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>录制</source>
        <translation>Registra</translation>
    </message>
    <message>
        <source>文档</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>打开设备诊断</source>
        <translation>Apri diagnostica dispositivo</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>最近素材</source>
        <translation>Materiali recenti</translation>
    </message>
    <message>
        <source>批注</source>
        <translation>Annota</translation>
    </message>
    <message>
        <source>收起批注面板</source>
        <translation>Comprimi il pannello annotazioni</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>更多颜色</source>
        <translation>Altri colori</translation>
    </message>
    <message>
        <source>粗细</source>
        <translation>Spessore</translation>
    </message>
    <message>
        <source>线型</source>
        <translation>Stile linea</translation>
    </message>
    <message>
        <source>实线</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>虚线</source>
        <translation>Tratteggiata</translation>
    </message>
    <message>
        <source>点线</source>
        <translation>Punteggiata</translation>
    </message>
    <message>
        <source>旋转90°</source>
        <translation>Ruota di 90°</translation>
    </message>
    <message>
        <source>拍照 (Space)</source>
        <translation>Scatta foto (Space)</translation>
    </message>
    <message>
        <source>开始/停止录像 (R)</source>
        <translation>Avvia/interrompi registrazione (R)</translation>
    </message>
    <message>
        <source>冻结画面 (F)</source>
        <translation>Blocca immagine (F)</translation>
    </message>
    <message>
        <source>录像麦克风</source>
        <translation>Microfono di registrazione</translation>
    </message>
    <message>
        <source>设备选择</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <source>更多图像参数</source>
        <translation>Altre impostazioni immagine</translation>
    </message>
    <message>
        <source>正在扫描...</source>
        <translation>Scansione...</translation>
    </message>
    <message>
        <source>设备连接成功</source>
        <translation>Dispositivo connesso</translation>
    </message>
    <message>
        <source>设备已断开</source>
        <translation>Dispositivo disconnesso</translation>
    </message>
    <message>
        <source>无法旋转画面，请重试</source>
        <translation>Impossibile ruotare l&apos;immagine. Riprova.</translation>
    </message>
    <message>
        <source>照片已保存</source>
        <translation>Foto salvata</translation>
    </message>
    <message>
        <source>在文件夹中显示</source>
        <translation>Mostra nella cartella</translation>
    </message>
    <message>
        <source>文档已保存</source>
        <translation>Documento salvato</translation>
    </message>
    <message>
        <source>录像已保存</source>
        <translation>Registrazione salvata</translation>
    </message>
    <message>
        <source>冻结状态</source>
        <translation>Immagine bloccata</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>恢复实时预览 (F)</source>
        <translation>Riprendi anteprima dal vivo (F)</translation>
    </message>
    <message>
        <source>录像将包含麦克风声音</source>
        <translation>Le registrazioni includeranno l&apos;audio del microfono</translation>
    </message>
    <message>
        <source>录像不包含麦克风声音</source>
        <translation>Le registrazioni non includeranno l&apos;audio del microfono</translation>
    </message>
    <message>
        <source>选择颜色</source>
        <translation>Scegli un colore</translation>
    </message>
    <message>
        <source>连接设备后可用</source>
        <translation>Disponibile dopo aver collegato un dispositivo</translation>
    </message>
    <message>
        <source>最近素材 %1</source>
        <translation>Materiali recenti %1</translation>
    </message>
    <message>
        <source>录像期间无法旋转画面</source>
        <translation>Impossibile ruotare l&apos;immagine durante la registrazione</translation>
    </message>
    <message>
        <source>恢复实时预览后可旋转</source>
        <translation>La rotazione è disponibile dopo aver ripreso l&apos;anteprima dal vivo</translation>
    </message>
    <message>
        <source>正在请求麦克风权限…</source>
        <translation>Richiesta di accesso al microfono…</translation>
    </message>
    <message>
        <source>正在保存录像</source>
        <translation>Salvataggio della registrazione</translation>
    </message>
    <message>
        <source>停止录像 (R)</source>
        <translation>Interrompi registrazione (R)</translation>
    </message>
    <message>
        <source>开始录像 (R)</source>
        <translation>Avvia registrazione (R)</translation>
    </message>
    <message>
        <source>正在录制系统默认麦克风</source>
        <translation>Registrazione dal microfono predefinito del sistema</translation>
    </message>
    <message>
        <source>麦克风已停止，本次录像将继续但后续无声</source>
        <translation>Il microfono si è fermato, la registrazione continua senza audio</translation>
    </message>
    <message>
        <source>本次录像为无声视频</source>
        <translation>Questa registrazione è senza audio</translation>
    </message>
    <message>
        <source>录像将使用系统默认麦克风</source>
        <translation>Le registrazioni useranno il microfono predefinito del sistema</translation>
    </message>
    <message>
        <source>录制开始后不可更改</source>
        <translation>Non modificabile dopo l&apos;avvio della registrazione</translation>
    </message>
    <message>
        <source>展开批注面板</source>
        <translation>Espandi il pannello annotazioni</translation>
    </message>
    <message>
        <source>操作进行中无法切换模式</source>
        <translation>Impossibile cambiare modalità durante un&apos;operazione</translation>
    </message>
    <message>
        <source>收起模式选择</source>
        <translation>Chiudi selezione modalità</translation>
    </message>
    <message>
        <source>选择拍照、录制或文档模式</source>
        <translation>Scegli la modalità foto, registrazione o documento</translation>
    </message>
    <message>
        <source>拍摄模式</source>
        <translation>Modalità di acquisizione</translation>
    </message>
    <message>
        <source>自动裁剪</source>
        <translation>Ritaglio automatico</translation>
    </message>
    <message>
        <source>手动选择：拖动四角调整文档边界</source>
        <translation>Selezione manuale: trascina i quattro angoli sui bordi del documento</translation>
    </message>
    <message>
        <source>手动选择</source>
        <translation>Selezione manuale</translation>
    </message>
    <message>
        <source>停止录像</source>
        <translation>Interrompi registrazione</translation>
    </message>
    <message>
        <source>正在保存...</source>
        <translation>Salvataggio...</translation>
    </message>
    <message>
        <source>开始录像</source>
        <translation>Avvia registrazione</translation>
    </message>
    <message>
        <source>扫描文档</source>
        <translation>Scansiona documento</translation>
    </message>
    <message>
        <source>扫描文档 (Space)</source>
        <translation>Scansiona documento (Space)</translation>
    </message>
    <message>
        <source>未检测到文档，请调整位置或改用手动选择</source>
        <translation>Nessun documento rilevato. Regola la posizione o usa la selezione manuale.</translation>
    </message>
    <message>
        <source>新手引导</source>
        <translation>Guida introduttiva</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>偏好设置</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>主题</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>Segui il sistema</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>Scuro</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>日志与诊断</source>
        <translation>Log e diagnostica</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>诊断服务不可用</source>
        <translation>Il servizio di diagnostica non è disponibile</translation>
    </message>
    <message>
        <source>导出日志与诊断</source>
        <translation>Esporta log e diagnostica</translation>
    </message>
    <message>
        <source>ZIP 文件 (*.zip)</source>
        <translation>File ZIP (*.zip)</translation>
    </message>
    <message>
        <source>诊断信息已导出</source>
        <translation>Diagnostica esportata</translation>
    </message>
    <message>
        <source>导出失败，请检查目标路径是否可写</source>
        <translation>Esportazione non riuscita. Verifica che la cartella di destinazione sia scrivibile.</translation>
    </message>
    <message>
        <source>无法创建诊断信息临时目录</source>
        <translation>Impossibile creare una cartella temporanea per la diagnostica</translation>
    </message>
    <message>
        <source>无法收集诊断信息，请查看日志</source>
        <translation>Impossibile raccogliere la diagnostica. Controlla i log.</translation>
    </message>
</context>
<context>
    <name>ModalPanel</name>
    <message>
        <source>关闭窗口</source>
        <translation>Chiudi finestra</translation>
    </message>
</context>
<context>
    <name>OutputService</name>
    <message>
        <source>图像或保存路径无效</source>
        <translation>Immagine o percorso di salvataggio non valido</translation>
    </message>
    <message>
        <source>无法创建目录: %1</source>
        <translation>Impossibile creare la cartella: %1</translation>
    </message>
    <message>
        <source>保存失败: %1</source>
        <translation>Salvataggio non riuscito: %1</translation>
    </message>
</context>
<context>
    <name>RecordingService</name>
    <message>
        <source>已在录制中</source>
        <translation>Registrazione già in corso</translation>
    </message>
    <message>
        <source>正在保存录像</source>
        <translation>Salvataggio della registrazione</translation>
    </message>
    <message>
        <source>录制文件路径为空</source>
        <translation>Il percorso del file di registrazione è vuoto</translation>
    </message>
    <message>
        <source>无法创建录像目录：%1</source>
        <translation>Impossibile creare la cartella delle registrazioni: %1</translation>
    </message>
    <message>
        <source>无效的视频分辨率: %1x%2</source>
        <translation>Risoluzione video non valida: %1x%2</translation>
    </message>
    <message>
        <source>启动录制失败（错误码 %1）</source>
        <translation>Impossibile avviare la registrazione (codice errore %1)</translation>
    </message>
    <message>
        <source>创建录制器失败</source>
        <translation>Impossibile creare il registratore</translation>
    </message>
    <message>
        <source>麦克风不可用，本次将录制无声视频</source>
        <translation>Microfono non disponibile, questa registrazione sarà senza audio</translation>
    </message>
    <message>
        <source>无法启动系统默认麦克风，本次将继续录制无声视频</source>
        <translation>Impossibile avviare il microfono predefinito del sistema, la registrazione continua senza audio</translation>
    </message>
    <message>
        <source>无法生成录像画面</source>
        <translation>Impossibile generare l&apos;immagine della registrazione</translation>
    </message>
    <message>
        <source>写入录像帧失败（错误码 %1）</source>
        <translation>Impossibile scrivere un fotogramma video (codice errore %1)</translation>
    </message>
    <message>
        <source>停止录像失败（错误码 %1）</source>
        <translation>Impossibile interrompere la registrazione (codice errore %1)</translation>
    </message>
    <message>
        <source>录像文件未生成或为空</source>
        <translation>Il file video non è stato creato o è vuoto</translation>
    </message>
    <message>
        <source>麦克风已停止，本次录像将继续但后续无声</source>
        <translation>Il microfono si è fermato, la registrazione continua senza audio</translation>
    </message>
    <message>
        <source>录像过程中发生错误（错误码 %1）</source>
        <translation>Si è verificato un errore durante la registrazione (codice errore %1)</translation>
    </message>
    <message>
        <source>录像失败</source>
        <translation>Registrazione non riuscita</translation>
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
        <translation>Immagine dal vivo con annotazioni e registrazione</translation>
    </message>
</context>
<context>
    <name>WhiteboardSettingsPanel</name>
    <message>
        <source>输出效果</source>
        <translation>Effetto di output</translation>
    </message>
    <message>
        <source>输出格式</source>
        <translation>Formato di output</translation>
    </message>
    <message>
        <source>录制麦克风</source>
        <translation>Registra microfono</translation>
    </message>
    <message>
        <source>开启后，录像将包含系统默认麦克风声音</source>
        <translation>Se attivo, le registrazioni includono l&apos;audio del microfono predefinito</translation>
    </message>
    <message>
        <source>命名方式</source>
        <translation>Denominazione</translation>
    </message>
    <message>
        <source>命名前缀</source>
        <translation>Prefisso del nome</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>原图</source>
        <translation>Originale</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>Scala di grigi</translation>
    </message>
    <message>
        <source>黑白(二值化)</source>
        <translation>Bianco e nero (soglia)</translation>
    </message>
    <message>
        <source>黑白(去底色)</source>
        <translation>Bianco e nero (sfondo pulito)</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Numero progressivo</translation>
    </message>
    <message>
        <source>日期时间</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>无后缀</source>
        <translation>Nessun suffisso</translation>
    </message>
    <message>
        <source>正在保存...</source>
        <translation>Salvataggio...</translation>
    </message>
    <message>
        <source>停止录制</source>
        <translation>Interrompi registrazione</translation>
    </message>
    <message>
        <source>开始录制</source>
        <translation>Avvia registrazione</translation>
    </message>
    <message>
        <source>输入前缀</source>
        <translation>Inserisci un prefisso</translation>
    </message>
</context>
<context>
    <name>WhiteboardViewModel</name>
    <message>
        <source>冻结状态下不可切换模式，请先恢复实时预览</source>
        <translation>Immagine bloccata: impossibile cambiare modalità. Riprendi prima l&apos;anteprima dal vivo.</translation>
    </message>
    <message>
        <source>无法获取当前帧</source>
        <translation>Impossibile ottenere il fotogramma corrente</translation>
    </message>
    <message>
        <source>设备未初始化</source>
        <translation>Dispositivo non inizializzato</translation>
    </message>
    <message>
        <source>视图未初始化</source>
        <translation>Vista non inizializzata</translation>
    </message>
    <message>
        <source>截图合成失败</source>
        <translation>Impossibile comporre l&apos;immagine</translation>
    </message>
    <message>
        <source>保存图像失败</source>
        <translation>Impossibile salvare l&apos;immagine</translation>
    </message>
    <message>
        <source>未能裁剪文档，请调整文档位置或改用手动选择</source>
        <translation>Impossibile ritagliare il documento. Regola la posizione o usa la selezione manuale.</translation>
    </message>
    <message>
        <source>正在请求麦克风权限，请稍候</source>
        <translation>Richiesta di accesso al microfono in corso, attendere</translation>
    </message>
    <message>
        <source>冻结状态下不可录像，请先恢复实时预览</source>
        <translation>Immagine bloccata: impossibile registrare. Riprendi prima l&apos;anteprima dal vivo.</translation>
    </message>
    <message>
        <source>无法请求麦克风权限</source>
        <translation>Impossibile richiedere l&apos;accesso al microfono</translation>
    </message>
    <message>
        <source>麦克风受系统或组织限制</source>
        <translation>Il microfono è limitato dal sistema o dall&apos;organizzazione</translation>
    </message>
    <message>
        <source>麦克风权限未允许，请在设置的“系统权限”中允许访问</source>
        <translation>Accesso al microfono non consentito. Consentilo in &quot;Autorizzazioni di sistema&quot; nelle impostazioni.</translation>
    </message>
    <message>
        <source>当前无法使用麦克风</source>
        <translation>Al momento il microfono non può essere usato</translation>
    </message>
    <message>
        <source>麦克风权限未允许，本次将录制无声视频</source>
        <translation>Accesso al microfono non consentito, questa registrazione sarà senza audio</translation>
    </message>
</context>
</TS>
