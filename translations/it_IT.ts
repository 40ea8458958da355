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
    <name>Application</name>
    <message>
        <source>设置文件无法备份，已原样保留；设置改存到 %1</source>
        <translation>Impossibile fare una copia del file delle impostazioni, lasciato invariato; le impostazioni vengono salvate in %1</translation>
    </message>
    <message>
        <source>无法启动</source>
        <translation>Impossibile avviare</translation>
    </message>
    <message>
        <source>ZorviRizadadore 已在运行（进程 %1），但没有响应。请结束该进程后再启动。</source>
        <translation>ZorviRizadadore è già in esecuzione (processo %1) ma non risponde. Termina quel processo, poi avvia di nuovo.</translation>
    </message>
</context>
<context>
    <name>CameraPropertiesDialog</name>
    <message>
        <source>设备属性</source>
        <translation>Proprietà dispositivo</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>设备已断开，无法继续调节属性</source>
        <translation>Dispositivo disconnesso, impossibile regolare le proprietà</translation>
    </message>
    <message>
        <source>此设备不支持对焦距离调节</source>
        <translation>Questo dispositivo non supporta la regolazione della distanza di messa a fuoco</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Ripristina predefiniti</translation>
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
        <translation>Batteria</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>Ho capito</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>对比度</source>
        <translation>Contrasto</translation>
    </message>
    <message>
        <source>饱和度</source>
        <translation>Saturazione</translation>
    </message>
    <message>
        <source>锐度</source>
        <translation>Nitidezza</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Guadagno</translation>
    </message>
    <message>
        <source>伽马</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>色调</source>
        <translation>Tonalità</translation>
    </message>
    <message>
        <source>白平衡模式</source>
        <translation>Modalità bilanciamento del bianco</translation>
    </message>
    <message>
        <source>自动白平衡</source>
        <translation>Bilanciamento del bianco automatico</translation>
    </message>
    <message>
        <source>手动白平衡</source>
        <translation>Bilanciamento del bianco manuale</translation>
    </message>
    <message>
        <source>色温</source>
        <translation>Temperatura colore</translation>
    </message>
    <message>
        <source>LED 亮度</source>
        <translation>Luminosità LED</translation>
    </message>
    <message>
        <source>曝光模式</source>
        <translation>Modalità esposizione</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>手动</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>曝光时间</source>
        <translation>Tempo di esposizione</translation>
    </message>
    <message>
        <source>对焦模式</source>
        <translation>Modalità messa a fuoco</translation>
    </message>
    <message>
        <source>自动对焦 (AF)</source>
        <translation>Messa a fuoco automatica (AF)</translation>
    </message>
    <message>
        <source>手动对焦 (MF)</source>
        <translation>Messa a fuoco manuale (MF)</translation>
    </message>
    <message>
        <source>对焦距离</source>
        <translation>Distanza di messa a fuoco</translation>
    </message>
    <message>
        <source>背光补偿</source>
        <translation>Compensazione controluce</translation>
    </message>
    <message>
        <source>电源频率</source>
        <translation>Frequenza di rete</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Disattivato</translation>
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
        <translation>Diaframma</translation>
    </message>
    <message>
        <source>水平转动</source>
        <translation>Panoramica</translation>
    </message>
    <message>
        <source>俯仰</source>
        <translation>Inclinazione</translation>
    </message>
    <message>
        <source>翻滚</source>
        <translation>Rotazione</translation>
    </message>
    <message>
        <source>色彩</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Dispositivo</translation>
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
    <name>GuideDialog</name>
    <message>
        <source>新手引导</source>
        <translation>Guida introduttiva</translation>
    </message>
    <message>
        <source>第 %1 / %2 步</source>
        <translation>Passo %1 di %2</translation>
    </message>
    <message>
        <source>关闭引导</source>
        <translation>Chiudi la guida</translation>
    </message>
    <message>
        <source>跳过</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>开始引导</source>
        <translation>Avvia la guida</translation>
    </message>
    <message>
        <source>开始使用</source>
        <translation>Inizia</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>转到第 %1 步：%2</source>
        <translation>Vai al passo %1: %2</translation>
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
    <name>LocalUpdateWindow</name>
    <message>
        <source>检查更新</source>
        <translation>Verifica aggiornamenti</translation>
    </message>
    <message>
        <source>检查中…</source>
        <translation>Verifica in corso…</translation>
    </message>
    <message>
        <source>正在检查更新…</source>
        <translation>Verifica degli aggiornamenti in corso…</translation>
    </message>
    <message>
        <source>发现新版</source>
        <translation>Nuova versione</translation>
    </message>
    <message>
        <source>有可用更新</source>
        <translation>È disponibile un aggiornamento</translation>
    </message>
    <message>
        <source>下载更新</source>
        <translation>Scarica aggiornamento</translation>
    </message>
    <message>
        <source>下载中 %1%</source>
        <translation>Download %1%</translation>
    </message>
    <message>
        <source>正在下载更新</source>
        <translation>Download dell&apos;aggiornamento in corso</translation>
    </message>
    <message>
        <source>关闭此窗口后下载仍会继续。</source>
        <translation>Il download continua anche dopo la chiusura di questa finestra.</translation>
    </message>
    <message>
        <source>待安装</source>
        <translation>Pronto per l&apos;installazione</translation>
    </message>
    <message>
        <source>更新已就绪</source>
        <translation>L&apos;aggiornamento è pronto</translation>
    </message>
    <message>
        <source>重启并安装</source>
        <translation>Riavvia e installa</translation>
    </message>
    <message>
        <source>安装中…</source>
        <translation>Installazione…</translation>
    </message>
    <message>
        <source>正在重启以安装更新…</source>
        <translation>Riavvio per installare l&apos;aggiornamento…</translation>
    </message>
    <message>
        <source>已是最新版</source>
        <translation>Aggiornato</translation>
    </message>
    <message>
        <source>当前已是最新版本</source>
        <translation>Stai usando la versione più recente</translation>
    </message>
    <message>
        <source>重新检查</source>
        <translation>Verifica di nuovo</translation>
    </message>
    <message>
        <source>采集正在进行</source>
        <translation>Acquisizione in corso</translation>
    </message>
    <message>
        <source>检查失败</source>
        <translation>Verifica non riuscita</translation>
    </message>
    <message>
        <source>无法检查更新</source>
        <translation>Impossibile verificare gli aggiornamenti</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>Aggiornamento non riuscito</translation>
    </message>
    <message>
        <source>下载或校验失败</source>
        <translation>Download o verifica non riusciti</translation>
    </message>
    <message>
        <source>重试</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>已恢复旧版</source>
        <translation>Versione precedente ripristinata</translation>
    </message>
    <message>
        <source>已恢复到 %1</source>
        <translation>Ripristinata la versione %1</translation>
    </message>
    <message>
        <source>新版未能启动，已重新打开原版本。</source>
        <translation>La nuova versione non si è avviata: è stata riaperta la versione precedente.</translation>
    </message>
    <message>
        <source>更新完成</source>
        <translation>Aggiornamento completato</translation>
    </message>
    <message>
        <source>已更新到 %1</source>
        <translation>Aggiornato alla versione %1</translation>
    </message>
    <message>
        <source>无法连接更新服务，请稍后重试。</source>
        <translation>Impossibile raggiungere il servizio di aggiornamento. Riprova più tardi.</translation>
    </message>
    <message>
        <source>更新信息未通过校验，未安装任何更新。</source>
        <translation>Le informazioni di aggiornamento non hanno superato la verifica. Non è stato installato nulla.</translation>
    </message>
    <message>
        <source>无法写入更新文件，请检查目录权限和可用空间。</source>
        <translation>Impossibile scrivere i file di aggiornamento. Controlla i permessi della cartella e lo spazio libero.</translation>
    </message>
    <message>
        <source>下载中断，当前版本未更改。请重试。</source>
        <translation>Download interrotto; la versione attuale non è cambiata. Riprova.</translation>
    </message>
    <message>
        <source>更新文件未通过校验，当前版本未更改。请重新下载。</source>
        <translation>Il file di aggiornamento non ha superato la verifica; la versione attuale non è cambiata. Scaricalo di nuovo.</translation>
    </message>
    <message>
        <source>安装程序未能启动。当前版本未更改，请重试。</source>
        <translation>Impossibile avviare il programma di installazione. La versione attuale non è cambiata; riprova.</translation>
    </message>
    <message>
        <source>请结束正在进行的拍照、扫描或录像，再继续更新。</source>
        <translation>Termina la foto, la scansione o la registrazione in corso, poi continua l&apos;aggiornamento.</translation>
    </message>
    <message>
        <source>更新 ZorviRizadadore</source>
        <translation>Aggiorna ZorviRizadadore</translation>
    </message>
    <message>
        <source>当前版本 %1  →  可用版本 %2</source>
        <translation>Versione attuale %1  →  versione disponibile %2</translation>
    </message>
    <message>
        <source>请将应用放在可写的 ~/Applications/ZorviRizadadore.app 文件夹中，或手动用新版本替换该文件夹。</source>
        <translation>Metti l&apos;app nella cartella scrivibile ~/Applications/ZorviRizadadore.app oppure aggiornala a mano sostituendo quella cartella con la nuova versione.</translation>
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
        <translation>Marcatore</translation>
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
        <translation>Svuota</translation>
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
        <translation>Adatta</translation>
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
    <message>
        <source>选择设备、分辨率并调整图像参数</source>
        <translation>Scegli dispositivo e risoluzione e regola l&apos;immagine</translation>
    </message>
    <message>
        <source>图片目录</source>
        <translation>Cartella immagini</translation>
    </message>
    <message>
        <source>视频目录</source>
        <translation>Cartella video</translation>
    </message>
    <message>
        <source>正在处理...</source>
        <translation>Elaborazione...</translation>
    </message>
    <message>
        <source>拍照或录像完成后，素材会显示在这里</source>
        <translation>Foto e registrazioni compaiono qui una volta create</translation>
    </message>
    <message>
        <source>请在录像或权限处理结束后再查看新手引导</source>
        <translation>Apri la guida al termine della registrazione o della richiesta di autorizzazione</translation>
    </message>
    <message>
        <source>认识你的工作台</source>
        <translation>Scopri il tuo spazio di lavoro</translation>
    </message>
    <message>
        <source>每次只看一个小技巧，无需连接设备。随时可以跳过，也能从标题栏重新打开。</source>
        <translation>Un breve suggerimento alla volta, senza dispositivo. Puoi saltarla quando vuoi e riaprirla dalla barra del titolo.</translation>
    </message>
    <message>
        <source>正在检测设备</source>
        <translation>Ricerca dispositivi</translation>
    </message>
    <message>
        <source>请稍候，正在查找可用的视频展台</source>
        <translation>Attendi, ricerca di un visualizer disponibile</translation>
    </message>
    <message>
        <source>未检测到设备</source>
        <translation>Nessun dispositivo rilevato</translation>
    </message>
    <message>
        <source>请连接 Zorvi 视频展台，或检查 USB 连接</source>
        <translation>Collega un visualizer Zorvi o controlla il collegamento USB</translation>
    </message>
    <message>
        <source>设备连接已中断</source>
        <translation>Connessione al dispositivo interrotta</translation>
    </message>
    <message>
        <source>重新连接设备后将自动恢复实时预览</source>
        <translation>L&apos;anteprima dal vivo riprende quando il dispositivo viene ricollegato</translation>
    </message>
    <message>
        <source>无法启动预览</source>
        <translation>Impossibile avviare l&apos;anteprima</translation>
    </message>
    <message>
        <source>请重新选择设备或分辨率；若仍失败，请重新连接 USB</source>
        <translation>Scegli di nuovo dispositivo o risoluzione; se non funziona, ricollega il cavo USB</translation>
    </message>
    <message>
        <source>需要摄像头访问权限</source>
        <translation>È necessario l&apos;accesso alla fotocamera</translation>
    </message>
    <message>
        <source>摄像头访问受到系统限制</source>
        <translation>L&apos;accesso alla fotocamera è limitato dal sistema</translation>
    </message>
    <message>
        <source>请在“设置 → 常规 → 系统权限”中查看摄像头权限；也可以打开设备诊断获取帮助。</source>
        <translation>Controlla l&apos;autorizzazione della fotocamera in &quot;Impostazioni → Generale → Autorizzazioni di sistema&quot; oppure apri la diagnostica del dispositivo.</translation>
    </message>
    <message>
        <source>设置无法写入文件，重启后更改将丢失</source>
        <translation>Impossibile scrivere le impostazioni su file; le modifiche andranno perse al riavvio</translation>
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
    <name>OnboardingContent</name>
    <message>
        <source>连接与选择设备</source>
        <translation>Collega e scegli un dispositivo</translation>
    </message>
    <message>
        <source>点击左上角设备入口，选择设备或分辨率。没有画面时，先检查 USB 连接。</source>
        <translation>Fai clic sull&apos;accesso al dispositivo in alto a sinistra per scegliere dispositivo o risoluzione. Nessuna immagine? Controlla prima il collegamento USB.</translation>
    </message>
    <message>
        <source>拿起画笔</source>
        <translation>Prendi la penna</translation>
    </message>
    <message>
        <source>拍照或录制时，选择右侧画笔，在画面上拖动书写。直线、箭头和形状也在这里。</source>
        <translation>In modalità foto o registrazione scegli la penna a destra e trascina sull&apos;immagine per scrivere. Qui trovi anche linee, frecce e forme.</translation>
    </message>
    <message>
        <source>调整笔迹</source>
        <translation>Regola i tratti</translation>
    </message>
    <message>
        <source>色块选颜色，滑杆调粗细，下方切换线型。只影响接下来画的笔迹。</source>
        <translation>Scegli il colore dai campioni, lo spessore con il cursore e cambia lo stile della linea sotto. Vale solo per ciò che disegnerai dopo.</translation>
    </message>
    <message>
        <source>擦除与撤销</source>
        <translation>Cancella e annulla</translation>
    </message>
    <message>
        <source>橡皮擦只擦经过的部分。擦错了点“撤销”；“清空”会移除全部批注。</source>
        <translation>La gomma cancella solo dove passa. Hai cancellato troppo? Fai clic su &quot;Annulla&quot;; &quot;Svuota&quot; rimuove tutte le annotazioni.</translation>
    </message>
    <message>
        <source>查看画面细节</source>
        <translation>Osserva i dettagli</translation>
    </message>
    <message>
        <source>“放大”立即生效；放大后用鼠标中键拖动画面。“适应画面”恢复全图，旋转按钮调整方向。</source>
        <translation>&quot;Ingrandisci&quot; ha effetto subito; dopo l&apos;ingrandimento trascina l&apos;immagine con il tasto centrale del mouse. &quot;Adatta&quot; mostra di nuovo tutta l&apos;immagine e il pulsante di rotazione ne cambia l&apos;orientamento.</translation>
    </message>
    <message>
        <source>拍照与冻结</source>
        <translation>Foto e blocco immagine</translation>
    </message>
    <message>
        <source>底部箭头切换模式。拍照旁的雪花可冻结画面，再点恢复；切换模式前先恢复实时预览。</source>
        <translation>La freccia in basso cambia modalità. Il fiocco di neve accanto al pulsante foto blocca l&apos;immagine; fai di nuovo clic per riprendere. Riprendi l&apos;anteprima dal vivo prima di cambiare modalità.</translation>
    </message>
    <message>
        <source>录像与声音</source>
        <translation>Registrazione e audio</translation>
    </message>
    <message>
        <source>切到录制，点击开始，再点停止。需要声音，先开启麦克风；停止后等待保存完成。</source>
        <translation>Passa alla registrazione, fai clic su avvia e poi su interrompi. Per l&apos;audio attiva prima il microfono; dopo l&apos;interruzione attendi la fine del salvataggio.</translation>
    </message>
    <message>
        <source>扫描一张文档</source>
        <translation>Scansiona un documento</translation>
    </message>
    <message>
        <source>切到文档，默认自动裁剪；识别不准就手动拖四角，再点“扫描文档”。保存为单张图片。</source>
        <translation>Passa a documento: il ritaglio è automatico per impostazione predefinita. Se il rilevamento non è preciso, trascina a mano i quattro angoli e fai clic su &quot;Scansiona documento&quot;. Viene salvato come singola immagine.</translation>
    </message>
    <message>
        <source>找到照片和录像</source>
        <translation>Trova foto e registrazioni</translation>
    </message>
    <message>
        <source>左下角查看最近 6 项图片或录像。更早的文件，从照片目录或录像目录打开。</source>
        <translation>In basso a sinistra trovi le 6 immagini o registrazioni più recenti. Apri i file meno recenti dalla cartella delle foto o delle registrazioni.</translation>
    </message>
    <message>
        <source>设置与帮助</source>
        <translation>Impostazioni e aiuto</translation>
    </message>
    <message>
        <source>无画面？到设置查看可用的权限入口，或打开设备诊断。想重看，点击设置左侧的引导按钮。</source>
        <translation>Nessuna immagine? Controlla le autorizzazioni nelle impostazioni o apri la diagnostica del dispositivo. Per rivedere la guida, fai clic sul pulsante a sinistra delle impostazioni.</translation>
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
        <source>磁盘已满</source>
        <translation>Disco pieno</translation>
    </message>
    <message>
        <source>没有写入权限</source>
        <translation>Permesso di scrittura negato</translation>
    </message>
    <message>
        <source>磁盘为只读</source>
        <translation>Il disco è di sola lettura</translation>
    </message>
    <message>
        <source>文件名过长</source>
        <translation>Nome file troppo lungo</translation>
    </message>
    <message>
        <source>保存文件夹不存在</source>
        <translation>La cartella di salvataggio non esiste</translation>
    </message>
    <message>
        <source>写入文件时出错</source>
        <translation>Errore durante la scrittura del file</translation>
    </message>
    <message>
        <source>无法编码图像</source>
        <translation>Impossibile codificare l&apos;immagine</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>选择...</source>
        <translation>Scegli...</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Apri</translation>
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
        <translation>Maiusc</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spazio</translation>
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
    <message>
        <source>%1。已录制的部分已保存：%2</source>
        <translation>%1. La parte registrata finora è stata salvata: %2</translation>
    </message>
    <message>
        <source>磁盘已满，录像已停止</source>
        <translation>Il disco è pieno, la registrazione è stata interrotta</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>与当前预览分辨率一致</source>
        <translation>Uguale alla risoluzione di anteprima attuale</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>常规</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>录像</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>快捷键</source>
        <translation>Scorciatoie</translation>
    </message>
    <message>
        <source>设备诊断</source>
        <translation>Diagnostica dispositivo</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>Segui il sistema</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Lingua</translation>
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
        <source>主题</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>系统权限</source>
        <translation>Autorizzazioni di sistema</translation>
    </message>
    <message>
        <source>选择拍照保存位置</source>
        <translation>Scegli dove salvare le foto</translation>
    </message>
    <message>
        <source>保存位置</source>
        <translation>Posizione di salvataggio</translation>
    </message>
    <message>
        <source>格式</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>画面 + 批注</source>
        <translation>Immagine + annotazioni</translation>
    </message>
    <message>
        <source>仅原始画面</source>
        <translation>Solo immagine originale</translation>
    </message>
    <message>
        <source>批注输出</source>
        <translation>Output annotazioni</translation>
    </message>
    <message>
        <source>输出尺寸</source>
        <translation>Dimensione di output</translation>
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
        <source>仅前缀</source>
        <translation>Solo prefisso</translation>
    </message>
    <message>
        <source>命名方式</source>
        <translation>Denominazione</translation>
    </message>
    <message>
        <source>文件名前缀</source>
        <translation>Prefisso del nome file</translation>
    </message>
    <message>
        <source>拍照时播放快门声音</source>
        <translation>Riproduci il suono dell&apos;otturatore allo scatto</translation>
    </message>
    <message>
        <source>提示音</source>
        <translation>Suoni</translation>
    </message>
    <message>
        <source>选择录像保存位置</source>
        <translation>Scegli dove salvare le registrazioni</translation>
    </message>
    <message>
        <source>包含动态批注</source>
        <translation>Includi le annotazioni dal vivo</translation>
    </message>
    <message>
        <source>批注</source>
        <translation>Annotazioni</translation>
    </message>
    <message>
        <source>录制麦克风声音</source>
        <translation>Registra l&apos;audio del microfono</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>Microfono</translation>
    </message>
    <message>
        <source>使用系统默认麦克风；录制开始后不可更改</source>
        <translation>Usa il microfono predefinito del sistema; non modificabile dopo l&apos;avvio della registrazione</translation>
    </message>
    <message>
        <source>冻结 / 恢复</source>
        <translation>Blocca / riprendi</translation>
    </message>
    <message>
        <source>开始 / 停止录像</source>
        <translation>Avvia / interrompi registrazione</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Penna</translation>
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
        <source>关闭浮层</source>
        <translation>Chiudi i riquadri</translation>
    </message>
    <message>
        <source>用于检查当前系统环境和已连接的视频设备。设备接入或移除后会自动更新。</source>
        <translation>Controlla il sistema e i dispositivi video collegati. Si aggiorna automaticamente quando un dispositivo viene collegato o rimosso.</translation>
    </message>
    <message>
        <source>系统摘要</source>
        <translation>Riepilogo di sistema</translation>
    </message>
    <message>
        <source>本机连接设备</source>
        <translation>Dispositivi collegati a questo computer</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>识别结果</source>
        <translation>Riconoscimento</translation>
    </message>
    <message>
        <source>连接方式</source>
        <translation>Connessione</translation>
    </message>
    <message>
        <source>复制设备信息</source>
        <translation>Copia informazioni dispositivo</translation>
    </message>
    <message>
        <source>导出诊断包</source>
        <translation>Esporta pacchetto di diagnostica</translation>
    </message>
    <message>
        <source>© Zorvi。保留所有权利。</source>
        <translation>© Zorvi. Tutti i diritti riservati.</translation>
    </message>
    <message>
        <source>摄像头</source>
        <translation>Fotocamera</translation>
    </message>
    <message>
        <source>未知权限</source>
        <translation>Autorizzazione sconosciuta</translation>
    </message>
    <message>
        <source>用于实时预览、拍照和录像</source>
        <translation>Per anteprima dal vivo, foto e registrazioni</translation>
    </message>
    <message>
        <source>仅在录制声音时使用</source>
        <translation>Usato solo per registrare l&apos;audio</translation>
    </message>
    <message>
        <source>已允许</source>
        <translation>Consentito</translation>
    </message>
    <message>
        <source>尚未请求</source>
        <translation>Non richiesto</translation>
    </message>
    <message>
        <source>未允许</source>
        <translation>Non consentito</translation>
    </message>
    <message>
        <source>受系统或组织限制</source>
        <translation>Limitato dal sistema o dall&apos;organizzazione</translation>
    </message>
    <message>
        <source>由系统管理</source>
        <translation>Gestito dal sistema</translation>
    </message>
    <message>
        <source>无法确定</source>
        <translation>Non determinato</translation>
    </message>
    <message>
        <source>请求访问</source>
        <translation>Richiedi accesso</translation>
    </message>
    <message>
        <source>打开系统设置</source>
        <translation>Apri impostazioni di sistema</translation>
    </message>
    <message>
        <source>正在请求…</source>
        <translation>Richiesta in corso…</translation>
    </message>
    <message>
        <source>无法请求系统权限</source>
        <translation>Impossibile richiedere l&apos;autorizzazione di sistema</translation>
    </message>
    <message>
        <source>无法打开系统权限设置</source>
        <translation>Impossibile aprire le impostazioni delle autorizzazioni di sistema</translation>
    </message>
    <message>
        <source>麦克风受系统或组织限制</source>
        <translation>Il microfono è limitato dal sistema o dall&apos;organizzazione</translation>
    </message>
    <message>
        <source>麦克风权限未允许，已保持关闭</source>
        <translation>Accesso al microfono non consentito, resta disattivato</translation>
    </message>
    <message>
        <source>无法请求麦克风权限</source>
        <translation>Impossibile richiedere l&apos;accesso al microfono</translation>
    </message>
    <message>
        <source>麦克风权限未允许，请在“系统权限”中允许访问</source>
        <translation>Accesso al microfono non consentito. Consentilo in &quot;Autorizzazioni di sistema&quot;.</translation>
    </message>
    <message>
        <source>当前无法使用麦克风</source>
        <translation>Al momento il microfono non può essere usato</translation>
    </message>
    <message>
        <source>应用：%1</source>
        <translation>Applicazione: %1</translation>
    </message>
    <message>
        <source>操作系统：%1</source>
        <translation>Sistema operativo: %1</translation>
    </message>
    <message>
        <source>内核：%1</source>
        <translation>Kernel: %1</translation>
    </message>
    <message>
        <source>架构：%1</source>
        <translation>Architettura: %1</translation>
    </message>
    <message>
        <source>QXSDK：%1</source>
        <translation>QXSDK: %1</translation>
    </message>
    <message>
        <source>%1权限：%2</source>
        <translation>Autorizzazione %1: %2</translation>
    </message>
    <message>
        <source>诊断接口不可用</source>
        <translation>Interfaccia di diagnostica non disponibile</translation>
    </message>
    <message>
        <source>未检测到连接设备</source>
        <translation>Nessun dispositivo collegato rilevato</translation>
    </message>
    <message>
        <source>显示 %1 个，共 %2 个</source>
        <translation>Mostrati %1 di %2</translation>
    </message>
    <message>
        <source>共 %1 个</source>
        <translation>%1 in totale</translation>
    </message>
    <message>
        <source>受支持</source>
        <translation>Supportato</translation>
    </message>
    <message>
        <source>已检测，暂不支持</source>
        <translation>Rilevato, non ancora supportato</translation>
    </message>
    <message>
        <source>已检测，无法读取 VID/PID</source>
        <translation>Rilevato, VID/PID non leggibile</translation>
    </message>
    <message>
        <source>其他视频设备</source>
        <translation>Altro dispositivo video</translation>
    </message>
    <message>
        <source>USB（已确认）</source>
        <translation>USB (confermato)</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>未命名设备</source>
        <translation>Dispositivo senza nome</translation>
    </message>
    <message>
        <source>不可用</source>
        <translation>Non disponibile</translation>
    </message>
    <message>
        <source>设备信息已复制</source>
        <translation>Informazioni dispositivo copiate</translation>
    </message>
</context>
<context>
    <name>StartupRecovery</name>
    <message>
        <source>无法启动</source>
        <translation>Impossibile avviare</translation>
    </message>
    <message>
        <source>上次软件更新未能完成，且无法自动恢复。请删除文件 %1 后再打开程序。</source>
        <translation>L&apos;ultimo aggiornamento del software non è stato completato e non può essere ripristinato automaticamente. Elimina il file %1, quindi riapri il programma.</translation>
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
    <message>
        <source>保存图像失败：%1</source>
        <translation>Impossibile salvare l&apos;immagine: %1</translation>
    </message>
    <message>
        <source>照片正在保存，请稍后再拍</source>
        <translation>Le foto sono ancora in fase di salvataggio. Riprova tra poco</translation>
    </message>
</context>
</TS>
