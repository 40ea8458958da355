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
    <name>Application</name>
    <message>
        <source>设置文件无法备份，已原样保留；设置改存到 %1</source>
        <translation>Fișierul de setări nu a putut fi copiat de rezervă și a rămas neschimbat; setările se salvează în %1</translation>
    </message>
    <message>
        <source>无法启动</source>
        <translation>Nu se poate porni</translation>
    </message>
    <message>
        <source>ZorviRizadadore 已在运行（进程 %1），但没有响应。请结束该进程后再启动。</source>
        <translation>ZorviRizadadore rulează deja (procesul %1), dar nu răspunde. Închideți acel proces, apoi porniți din nou.</translation>
    </message>
</context>
<context>
    <name>CameraPropertiesDialog</name>
    <message>
        <source>设备属性</source>
        <translation>Proprietățile dispozitivului</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Proprietăți</translation>
    </message>
    <message>
        <source>设备已断开，无法继续调节属性</source>
        <translation>Dispozitiv deconectat; proprietățile nu mai pot fi ajustate</translation>
    </message>
    <message>
        <source>此设备不支持对焦距离调节</source>
        <translation>Acest dispozitiv nu acceptă reglarea distanței de focalizare</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Restabilire valori implicite</translation>
    </message>
    <message>
        <source>关</source>
        <translation>Oprit</translation>
    </message>
    <message>
        <source>开</source>
        <translation>Pornit</translation>
    </message>
    <message>
        <source>电量</source>
        <translation>Baterie</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>Am înțeles</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Luminozitate</translation>
    </message>
    <message>
        <source>对比度</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>饱和度</source>
        <translation>Saturație</translation>
    </message>
    <message>
        <source>锐度</source>
        <translation>Claritate</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Amplificare</translation>
    </message>
    <message>
        <source>伽马</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>色调</source>
        <translation>Nuanță</translation>
    </message>
    <message>
        <source>白平衡模式</source>
        <translation>Mod balans de alb</translation>
    </message>
    <message>
        <source>自动白平衡</source>
        <translation>Balans de alb automat</translation>
    </message>
    <message>
        <source>手动白平衡</source>
        <translation>Balans de alb manual</translation>
    </message>
    <message>
        <source>色温</source>
        <translation>Temperatura culorii</translation>
    </message>
    <message>
        <source>LED 亮度</source>
        <translation>Luminozitate LED</translation>
    </message>
    <message>
        <source>曝光模式</source>
        <translation>Mod expunere</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Automat</translation>
    </message>
    <message>
        <source>手动</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>曝光时间</source>
        <translation>Timp de expunere</translation>
    </message>
    <message>
        <source>对焦模式</source>
        <translation>Mod focalizare</translation>
    </message>
    <message>
        <source>自动对焦 (AF)</source>
        <translation>Focalizare automată (AF)</translation>
    </message>
    <message>
        <source>手动对焦 (MF)</source>
        <translation>Focalizare manuală (MF)</translation>
    </message>
    <message>
        <source>对焦距离</source>
        <translation>Distanța de focalizare</translation>
    </message>
    <message>
        <source>背光补偿</source>
        <translation>Compensare contralumină</translation>
    </message>
    <message>
        <source>电源频率</source>
        <translation>Frecvența rețelei</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Oprit</translation>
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
        <translation>Diafragmă</translation>
    </message>
    <message>
        <source>水平转动</source>
        <translation>Rotire orizontală</translation>
    </message>
    <message>
        <source>俯仰</source>
        <translation>Înclinare</translation>
    </message>
    <message>
        <source>翻滚</source>
        <translation>Rotire</translation>
    </message>
    <message>
        <source>色彩</source>
        <translation>Culoare</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Avansat</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Dispozitiv</translation>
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
    <name>GuideDialog</name>
    <message>
        <source>新手引导</source>
        <translation>Ghid de pornire</translation>
    </message>
    <message>
        <source>第 %1 / %2 步</source>
        <translation>Pasul %1 din %2</translation>
    </message>
    <message>
        <source>关闭引导</source>
        <translation>Închide ghidul</translation>
    </message>
    <message>
        <source>跳过</source>
        <translation>Omite</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>Înapoi</translation>
    </message>
    <message>
        <source>开始引导</source>
        <translation>Pornește ghidul</translation>
    </message>
    <message>
        <source>开始使用</source>
        <translation>Începeți</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Înainte</translation>
    </message>
    <message>
        <source>转到第 %1 步：%2</source>
        <translation>Mergi la pasul %1: %2</translation>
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
    <name>LocalUpdateWindow</name>
    <message>
        <source>检查更新</source>
        <translation>Caută actualizări</translation>
    </message>
    <message>
        <source>检查中…</source>
        <translation>Se verifică…</translation>
    </message>
    <message>
        <source>正在检查更新…</source>
        <translation>Se caută actualizări…</translation>
    </message>
    <message>
        <source>发现新版</source>
        <translation>Versiune nouă</translation>
    </message>
    <message>
        <source>有可用更新</source>
        <translation>Este disponibilă o actualizare</translation>
    </message>
    <message>
        <source>下载更新</source>
        <translation>Descarcă actualizarea</translation>
    </message>
    <message>
        <source>下载中 %1%</source>
        <translation>Se descarcă %1%</translation>
    </message>
    <message>
        <source>正在下载更新</source>
        <translation>Se descarcă actualizarea</translation>
    </message>
    <message>
        <source>关闭此窗口后下载仍会继续。</source>
        <translation>Descărcarea continuă după închiderea acestei ferestre.</translation>
    </message>
    <message>
        <source>待安装</source>
        <translation>Gata de instalare</translation>
    </message>
    <message>
        <source>更新已就绪</source>
        <translation>Actualizarea este pregătită</translation>
    </message>
    <message>
        <source>重启并安装</source>
        <translation>Repornește și instalează</translation>
    </message>
    <message>
        <source>安装中…</source>
        <translation>Se instalează…</translation>
    </message>
    <message>
        <source>正在重启以安装更新…</source>
        <translation>Se repornește pentru instalarea actualizării…</translation>
    </message>
    <message>
        <source>已是最新版</source>
        <translation>La zi</translation>
    </message>
    <message>
        <source>当前已是最新版本</source>
        <translation>Aveți cea mai recentă versiune</translation>
    </message>
    <message>
        <source>重新检查</source>
        <translation>Verifică din nou</translation>
    </message>
    <message>
        <source>采集正在进行</source>
        <translation>Captură în curs</translation>
    </message>
    <message>
        <source>检查失败</source>
        <translation>Verificare eșuată</translation>
    </message>
    <message>
        <source>无法检查更新</source>
        <translation>Nu se pot căuta actualizări</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>Actualizare eșuată</translation>
    </message>
    <message>
        <source>下载或校验失败</source>
        <translation>Descărcarea sau verificarea a eșuat</translation>
    </message>
    <message>
        <source>重试</source>
        <translation>Reîncearcă</translation>
    </message>
    <message>
        <source>已恢复旧版</source>
        <translation>Versiunea anterioară restaurată</translation>
    </message>
    <message>
        <source>已恢复到 %1</source>
        <translation>Restaurat la %1</translation>
    </message>
    <message>
        <source>新版未能启动，已重新打开原版本。</source>
        <translation>Versiunea nouă nu a pornit, așa că s-a redeschis versiunea anterioară.</translation>
    </message>
    <message>
        <source>更新完成</source>
        <translation>Actualizare finalizată</translation>
    </message>
    <message>
        <source>已更新到 %1</source>
        <translation>Actualizat la %1</translation>
    </message>
    <message>
        <source>无法连接更新服务，请稍后重试。</source>
        <translation>Serviciul de actualizare nu poate fi accesat. Încercați din nou mai târziu.</translation>
    </message>
    <message>
        <source>更新信息未通过校验，未安装任何更新。</source>
        <translation>Informațiile de actualizare nu au trecut verificarea. Nu s-a instalat nimic.</translation>
    </message>
    <message>
        <source>无法写入更新文件，请检查目录权限和可用空间。</source>
        <translation>Fișierele de actualizare nu pot fi scrise. Verificați permisiunile dosarului și spațiul liber.</translation>
    </message>
    <message>
        <source>下载中断，当前版本未更改。请重试。</source>
        <translation>Descărcarea a fost întreruptă; versiunea curentă nu s-a schimbat. Încercați din nou.</translation>
    </message>
    <message>
        <source>更新文件未通过校验，当前版本未更改。请重新下载。</source>
        <translation>Fișierul de actualizare nu a trecut verificarea; versiunea curentă nu s-a schimbat. Descărcați-l din nou.</translation>
    </message>
    <message>
        <source>安装程序未能启动。当前版本未更改，请重试。</source>
        <translation>Programul de instalare nu a putut porni. Versiunea curentă nu s-a schimbat; încercați din nou.</translation>
    </message>
    <message>
        <source>请结束正在进行的拍照、扫描或录像，再继续更新。</source>
        <translation>Încheiați fotografia, scanarea sau înregistrarea în curs, apoi continuați actualizarea.</translation>
    </message>
    <message>
        <source>更新 ZorviRizadadore</source>
        <translation>Actualizează ZorviRizadadore</translation>
    </message>
    <message>
        <source>当前版本 %1  →  可用版本 %2</source>
        <translation>Versiunea curentă %1  →  versiunea disponibilă %2</translation>
    </message>
    <message>
        <source>请将应用放在可写的 ~/Applications/ZorviRizadadore.app 文件夹中，或手动用新版本替换该文件夹。</source>
        <translation>Puneți aplicația în dosarul cu drept de scriere ~/Applications/ZorviRizadadore.app sau actualizați-o manual înlocuind acel dosar cu noua versiune.</translation>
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
        <translation>Potrivire</translation>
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
        <translation>Rotire 90°</translation>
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
    <message>
        <source>选择设备、分辨率并调整图像参数</source>
        <translation>Alegeți dispozitivul și rezoluția și ajustați imaginea</translation>
    </message>
    <message>
        <source>图片目录</source>
        <translation>Dosarul imaginilor</translation>
    </message>
    <message>
        <source>视频目录</source>
        <translation>Dosarul videoclipurilor</translation>
    </message>
    <message>
        <source>正在处理...</source>
        <translation>Se procesează...</translation>
    </message>
    <message>
        <source>拍照或录像完成后，素材会显示在这里</source>
        <translation>Fotografiile și înregistrările apar aici după realizare</translation>
    </message>
    <message>
        <source>请在录像或权限处理结束后再查看新手引导</source>
        <translation>Deschideți ghidul după ce se încheie înregistrarea sau solicitarea de permisiune</translation>
    </message>
    <message>
        <source>认识你的工作台</source>
        <translation>Cunoașteți-vă spațiul de lucru</translation>
    </message>
    <message>
        <source>每次只看一个小技巧，无需连接设备。随时可以跳过，也能从标题栏重新打开。</source>
        <translation>Câte un sfat scurt, fără dispozitiv conectat. Îl puteți sări oricând și redeschide din bara de titlu.</translation>
    </message>
    <message>
        <source>正在检测设备</source>
        <translation>Se caută dispozitive</translation>
    </message>
    <message>
        <source>请稍候，正在查找可用的视频展台</source>
        <translation>Așteptați, se caută o cameră de documente disponibilă</translation>
    </message>
    <message>
        <source>未检测到设备</source>
        <translation>Niciun dispozitiv detectat</translation>
    </message>
    <message>
        <source>请连接 Zorvi 视频展台，或检查 USB 连接</source>
        <translation>Conectați o cameră de documente Zorvi sau verificați conexiunea USB</translation>
    </message>
    <message>
        <source>设备连接已中断</source>
        <translation>Conexiunea cu dispozitivul s-a întrerupt</translation>
    </message>
    <message>
        <source>重新连接设备后将自动恢复实时预览</source>
        <translation>Previzualizarea live se reia după reconectarea dispozitivului</translation>
    </message>
    <message>
        <source>无法启动预览</source>
        <translation>Previzualizarea nu poate porni</translation>
    </message>
    <message>
        <source>请重新选择设备或分辨率；若仍失败，请重新连接 USB</source>
        <translation>Alegeți din nou dispozitivul sau rezoluția; dacă tot eșuează, reconectați USB-ul</translation>
    </message>
    <message>
        <source>需要摄像头访问权限</source>
        <translation>Este necesar accesul la cameră</translation>
    </message>
    <message>
        <source>摄像头访问受到系统限制</source>
        <translation>Accesul la cameră este restricționat de sistem</translation>
    </message>
    <message>
        <source>请在“设置 → 常规 → 系统权限”中查看摄像头权限；也可以打开设备诊断获取帮助。</source>
        <translation>Verificați permisiunea camerei în „Setări → General → Permisiuni de sistem” sau deschideți diagnosticarea dispozitivului.</translation>
    </message>
    <message>
        <source>设置无法写入文件，重启后更改将丢失</source>
        <translation>Setările nu pot fi scrise în fișier; modificările se vor pierde la repornire</translation>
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
    <name>OnboardingContent</name>
    <message>
        <source>连接与选择设备</source>
        <translation>Conectați și alegeți un dispozitiv</translation>
    </message>
    <message>
        <source>点击左上角设备入口，选择设备或分辨率。没有画面时，先检查 USB 连接。</source>
        <translation>Faceți clic pe intrarea dispozitivului din stânga sus pentru a alege dispozitivul sau rezoluția. Nu există imagine? Verificați mai întâi conexiunea USB.</translation>
    </message>
    <message>
        <source>拿起画笔</source>
        <translation>Luați stiloul</translation>
    </message>
    <message>
        <source>拍照或录制时，选择右侧画笔，在画面上拖动书写。直线、箭头和形状也在这里。</source>
        <translation>În modul foto sau înregistrare, alegeți stiloul din dreapta și trageți pe imagine pentru a scrie. Liniile, săgețile și formele sunt tot aici.</translation>
    </message>
    <message>
        <source>调整笔迹</source>
        <translation>Ajustați trăsăturile</translation>
    </message>
    <message>
        <source>色块选颜色，滑杆调粗细，下方切换线型。只影响接下来画的笔迹。</source>
        <translation>Alegeți culoarea din mostre, grosimea cu glisorul și schimbați stilul liniei dedesubt. Se aplică doar la ce desenați în continuare.</translation>
    </message>
    <message>
        <source>擦除与撤销</source>
        <translation>Ștergeți și anulați</translation>
    </message>
    <message>
        <source>橡皮擦只擦经过的部分。擦错了点“撤销”；“清空”会移除全部批注。</source>
        <translation>Radiera șterge doar pe unde trece. Ați șters prea mult? Faceți clic pe „Anulează”; „Golește” elimină toate adnotările.</translation>
    </message>
    <message>
        <source>查看画面细节</source>
        <translation>Priviți detaliile</translation>
    </message>
    <message>
        <source>“放大”立即生效；放大后用鼠标中键拖动画面。“适应画面”恢复全图，旋转按钮调整方向。</source>
        <translation>„Mărește” are efect imediat; după mărire, trageți imaginea cu butonul din mijloc al mouse-ului. „Potrivire” readuce întreaga imagine, iar butonul de rotire schimbă orientarea.</translation>
    </message>
    <message>
        <source>拍照与冻结</source>
        <translation>Fotografii și înghețare</translation>
    </message>
    <message>
        <source>底部箭头切换模式。拍照旁的雪花可冻结画面，再点恢复；切换模式前先恢复实时预览。</source>
        <translation>Săgeata de jos schimbă modul. Fulgul de lângă butonul foto îngheață imaginea; faceți clic din nou pentru a relua. Reluați previzualizarea live înainte de a schimba modul.</translation>
    </message>
    <message>
        <source>录像与声音</source>
        <translation>Înregistrare și sunet</translation>
    </message>
    <message>
        <source>切到录制，点击开始，再点停止。需要声音，先开启麦克风；停止后等待保存完成。</source>
        <translation>Treceți la înregistrare, faceți clic pe pornire, apoi pe oprire. Pentru sunet, activați mai întâi microfonul; după oprire, așteptați terminarea salvării.</translation>
    </message>
    <message>
        <source>扫描一张文档</source>
        <translation>Scanați un document</translation>
    </message>
    <message>
        <source>切到文档，默认自动裁剪；识别不准就手动拖四角，再点“扫描文档”。保存为单张图片。</source>
        <translation>Treceți la document; implicit decuparea este automată. Dacă detecția nu este exactă, trageți manual cele patru colțuri și faceți clic pe „Scanează documentul”. Se salvează ca o singură imagine.</translation>
    </message>
    <message>
        <source>找到照片和录像</source>
        <translation>Găsiți fotografiile și înregistrările</translation>
    </message>
    <message>
        <source>左下角查看最近 6 项图片或录像。更早的文件，从照片目录或录像目录打开。</source>
        <translation>În stânga jos vedeți cele mai recente 6 imagini sau înregistrări. Deschideți fișierele mai vechi din dosarul de fotografii sau de înregistrări.</translation>
    </message>
    <message>
        <source>设置与帮助</source>
        <translation>Setări și ajutor</translation>
    </message>
    <message>
        <source>无画面？到设置查看可用的权限入口，或打开设备诊断。想重看，点击设置左侧的引导按钮。</source>
        <translation>Nu există imagine? Verificați permisiunile în setări sau deschideți diagnosticarea dispozitivului. Pentru a revedea ghidul, faceți clic pe butonul din stânga setărilor.</translation>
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
        <source>磁盘已满</source>
        <translation>Disc plin</translation>
    </message>
    <message>
        <source>没有写入权限</source>
        <translation>Permisiune de scriere refuzată</translation>
    </message>
    <message>
        <source>磁盘为只读</source>
        <translation>Discul este doar în citire</translation>
    </message>
    <message>
        <source>文件名过长</source>
        <translation>Nume de fișier prea lung</translation>
    </message>
    <message>
        <source>保存文件夹不存在</source>
        <translation>Dosarul de salvare nu există</translation>
    </message>
    <message>
        <source>写入文件时出错</source>
        <translation>Eroare la scrierea fișierului</translation>
    </message>
    <message>
        <source>无法编码图像</source>
        <translation>Imaginea nu poate fi codificată</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>选择...</source>
        <translation>Alegeți...</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Deschide</translation>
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
        <translation>Spațiu</translation>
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
    <message>
        <source>%1。已录制的部分已保存：%2</source>
        <translation>%1. Partea înregistrată până acum a fost salvată: %2</translation>
    </message>
    <message>
        <source>磁盘已满，录像已停止</source>
        <translation>Discul este plin; înregistrarea s-a oprit</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>与当前预览分辨率一致</source>
        <translation>La fel ca rezoluția previzualizării curente</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Setări</translation>
    </message>
    <message>
        <source>常规</source>
        <translation>General</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Fotografii</translation>
    </message>
    <message>
        <source>录像</source>
        <translation>Înregistrare</translation>
    </message>
    <message>
        <source>快捷键</source>
        <translation>Comenzi rapide</translation>
    </message>
    <message>
        <source>设备诊断</source>
        <translation>Diagnosticare dispozitiv</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>Despre</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>Urmează sistemul</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Limbă</translation>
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
        <source>主题</source>
        <translation>Temă</translation>
    </message>
    <message>
        <source>系统权限</source>
        <translation>Permisiuni de sistem</translation>
    </message>
    <message>
        <source>选择拍照保存位置</source>
        <translation>Alegeți unde se salvează fotografiile</translation>
    </message>
    <message>
        <source>保存位置</source>
        <translation>Locație de salvare</translation>
    </message>
    <message>
        <source>格式</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>画面 + 批注</source>
        <translation>Imagine + adnotări</translation>
    </message>
    <message>
        <source>仅原始画面</source>
        <translation>Doar imaginea originală</translation>
    </message>
    <message>
        <source>批注输出</source>
        <translation>Ieșirea adnotărilor</translation>
    </message>
    <message>
        <source>输出尺寸</source>
        <translation>Dimensiune de ieșire</translation>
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
        <source>仅前缀</source>
        <translation>Doar prefix</translation>
    </message>
    <message>
        <source>命名方式</source>
        <translation>Denumire</translation>
    </message>
    <message>
        <source>文件名前缀</source>
        <translation>Prefixul numelui de fișier</translation>
    </message>
    <message>
        <source>拍照时播放快门声音</source>
        <translation>Redă sunetul declanșatorului la fotografiere</translation>
    </message>
    <message>
        <source>提示音</source>
        <translation>Sunete</translation>
    </message>
    <message>
        <source>选择录像保存位置</source>
        <translation>Alegeți unde se salvează înregistrările</translation>
    </message>
    <message>
        <source>包含动态批注</source>
        <translation>Includeți adnotările live</translation>
    </message>
    <message>
        <source>批注</source>
        <translation>Adnotări</translation>
    </message>
    <message>
        <source>录制麦克风声音</source>
        <translation>Înregistrează sunetul microfonului</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>Microfon</translation>
    </message>
    <message>
        <source>使用系统默认麦克风；录制开始后不可更改</source>
        <translation>Folosește microfonul implicit al sistemului; nu poate fi schimbat după pornirea înregistrării</translation>
    </message>
    <message>
        <source>冻结 / 恢复</source>
        <translation>Îngheață / reia</translation>
    </message>
    <message>
        <source>开始 / 停止录像</source>
        <translation>Pornește / oprește înregistrarea</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Stilou</translation>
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
        <source>关闭浮层</source>
        <translation>Închide panourile flotante</translation>
    </message>
    <message>
        <source>用于检查当前系统环境和已连接的视频设备。设备接入或移除后会自动更新。</source>
        <translation>Verifică sistemul și dispozitivele video conectate. Se actualizează automat când un dispozitiv este conectat sau scos.</translation>
    </message>
    <message>
        <source>系统摘要</source>
        <translation>Rezumatul sistemului</translation>
    </message>
    <message>
        <source>本机连接设备</source>
        <translation>Dispozitive conectate la acest computer</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Dispozitiv</translation>
    </message>
    <message>
        <source>识别结果</source>
        <translation>Recunoaștere</translation>
    </message>
    <message>
        <source>连接方式</source>
        <translation>Conexiune</translation>
    </message>
    <message>
        <source>复制设备信息</source>
        <translation>Copiază informațiile dispozitivului</translation>
    </message>
    <message>
        <source>导出诊断包</source>
        <translation>Exportă pachetul de diagnosticare</translation>
    </message>
    <message>
        <source>© Zorvi。保留所有权利。</source>
        <translation>© Zorvi. Toate drepturile rezervate.</translation>
    </message>
    <message>
        <source>摄像头</source>
        <translation>Cameră</translation>
    </message>
    <message>
        <source>未知权限</source>
        <translation>Permisiune necunoscută</translation>
    </message>
    <message>
        <source>用于实时预览、拍照和录像</source>
        <translation>Pentru previzualizarea live, fotografii și înregistrări</translation>
    </message>
    <message>
        <source>仅在录制声音时使用</source>
        <translation>Folosit doar la înregistrarea sunetului</translation>
    </message>
    <message>
        <source>已允许</source>
        <translation>Permis</translation>
    </message>
    <message>
        <source>尚未请求</source>
        <translation>Nesolicitat</translation>
    </message>
    <message>
        <source>未允许</source>
        <translation>Nepermis</translation>
    </message>
    <message>
        <source>受系统或组织限制</source>
        <translation>Restricționat de sistem sau organizație</translation>
    </message>
    <message>
        <source>由系统管理</source>
        <translation>Gestionat de sistem</translation>
    </message>
    <message>
        <source>无法确定</source>
        <translation>Nedeterminat</translation>
    </message>
    <message>
        <source>请求访问</source>
        <translation>Solicită acces</translation>
    </message>
    <message>
        <source>打开系统设置</source>
        <translation>Deschide setările sistemului</translation>
    </message>
    <message>
        <source>正在请求…</source>
        <translation>Se solicită…</translation>
    </message>
    <message>
        <source>无法请求系统权限</source>
        <translation>Nu se poate solicita permisiunea de sistem</translation>
    </message>
    <message>
        <source>无法打开系统权限设置</source>
        <translation>Nu se pot deschide setările permisiunilor de sistem</translation>
    </message>
    <message>
        <source>麦克风受系统或组织限制</source>
        <translation>Microfonul este restricționat de sistem sau de organizație</translation>
    </message>
    <message>
        <source>麦克风权限未允许，已保持关闭</source>
        <translation>Accesul la microfon nu este permis, rămâne dezactivat</translation>
    </message>
    <message>
        <source>无法请求麦克风权限</source>
        <translation>Nu se poate solicita accesul la microfon</translation>
    </message>
    <message>
        <source>麦克风权限未允许，请在“系统权限”中允许访问</source>
        <translation>Accesul la microfon nu este permis. Permiteți-l în „Permisiuni de sistem”.</translation>
    </message>
    <message>
        <source>当前无法使用麦克风</source>
        <translation>Microfonul nu poate fi folosit acum</translation>
    </message>
    <message>
        <source>应用：%1</source>
        <translation>Aplicație: %1</translation>
    </message>
    <message>
        <source>操作系统：%1</source>
        <translation>Sistem de operare: %1</translation>
    </message>
    <message>
        <source>内核：%1</source>
        <translation>Nucleu: %1</translation>
    </message>
    <message>
        <source>架构：%1</source>
        <translation>Arhitectură: %1</translation>
    </message>
    <message>
        <source>QXSDK：%1</source>
        <translation>QXSDK: %1</translation>
    </message>
    <message>
        <source>%1权限：%2</source>
        <translation>Permisiune %1: %2</translation>
    </message>
    <message>
        <source>诊断接口不可用</source>
        <translation>Interfața de diagnosticare nu este disponibilă</translation>
    </message>
    <message>
        <source>未检测到连接设备</source>
        <translation>Niciun dispozitiv conectat detectat</translation>
    </message>
    <message>
        <source>显示 %1 个，共 %2 个</source>
        <translation>Se afișează %1 din %2</translation>
    </message>
    <message>
        <source>共 %1 个</source>
        <translation>%1 în total</translation>
    </message>
    <message>
        <source>受支持</source>
        <translation>Acceptat</translation>
    </message>
    <message>
        <source>已检测，暂不支持</source>
        <translation>Detectat, încă neacceptat</translation>
    </message>
    <message>
        <source>已检测，无法读取 VID/PID</source>
        <translation>Detectat, VID/PID ilizibil</translation>
    </message>
    <message>
        <source>其他视频设备</source>
        <translation>Alt dispozitiv video</translation>
    </message>
    <message>
        <source>USB（已确认）</source>
        <translation>USB (confirmat)</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Altul</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Necunoscut</translation>
    </message>
    <message>
        <source>未命名设备</source>
        <translation>Dispozitiv fără nume</translation>
    </message>
    <message>
        <source>不可用</source>
        <translation>Indisponibil</translation>
    </message>
    <message>
        <source>设备信息已复制</source>
        <translation>Informațiile dispozitivului au fost copiate</translation>
    </message>
</context>
<context>
    <name>StartupRecovery</name>
    <message>
        <source>无法启动</source>
        <translation>Nu se poate porni</translation>
    </message>
    <message>
        <source>上次软件更新未能完成，且无法自动恢复。请删除文件 %1 后再打开程序。</source>
        <translation>Ultima actualizare a software-ului nu s-a finalizat și nu poate fi recuperată automat. Ștergeți fișierul %1, apoi deschideți din nou programul.</translation>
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
    <message>
        <source>保存图像失败：%1</source>
        <translation>Imaginea nu a putut fi salvată: %1</translation>
    </message>
    <message>
        <source>照片正在保存，请稍后再拍</source>
        <translation>Fotografiile încă se salvează. Încercați din nou peste câteva momente</translation>
    </message>
</context>
</TS>
