<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="zh_CN">
<context>
    <name>AppMessageBox</name>
    <message>
        <source>取消</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>设置文件无法备份，已原样保留；设置改存到 %1</source>
        <translation>Ayarlar dosyası yedeklenemedi ve olduğu gibi bırakıldı; ayarlar %1 dosyasına kaydediliyor</translation>
    </message>
    <message>
        <source>无法启动</source>
        <translation>Başlatılamıyor</translation>
    </message>
    <message>
        <source>ZorviRizadadore 已在运行（进程 %1），但没有响应。请结束该进程后再启动。</source>
        <translation>ZorviRizadadore zaten çalışıyor (işlem %1) ancak yanıt vermiyor. O işlemi sonlandırıp yeniden başlatın.</translation>
    </message>
</context>
<context>
    <name>CameraPropertiesDialog</name>
    <message>
        <source>设备属性</source>
        <translation>Cihaz özellikleri</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Özellikler</translation>
    </message>
    <message>
        <source>设备已断开，无法继续调节属性</source>
        <translation>Cihazın bağlantısı kesildi; özellikler artık ayarlanamaz</translation>
    </message>
    <message>
        <source>此设备不支持对焦距离调节</source>
        <translation>Bu cihaz odak mesafesi ayarını desteklemiyor</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Varsayılanlara dön</translation>
    </message>
    <message>
        <source>关</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>开</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>电量</source>
        <translation>Pil</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>Anladım</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Parlaklık</translation>
    </message>
    <message>
        <source>对比度</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>饱和度</source>
        <translation>Doygunluk</translation>
    </message>
    <message>
        <source>锐度</source>
        <translation>Keskinlik</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Kazanç</translation>
    </message>
    <message>
        <source>伽马</source>
        <translation>Gama</translation>
    </message>
    <message>
        <source>色调</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>白平衡模式</source>
        <translation>Beyaz dengesi modu</translation>
    </message>
    <message>
        <source>自动白平衡</source>
        <translation>Otomatik beyaz dengesi</translation>
    </message>
    <message>
        <source>手动白平衡</source>
        <translation>Manuel beyaz dengesi</translation>
    </message>
    <message>
        <source>色温</source>
        <translation>Renk sıcaklığı</translation>
    </message>
    <message>
        <source>LED 亮度</source>
        <translation>LED parlaklığı</translation>
    </message>
    <message>
        <source>曝光模式</source>
        <translation>Pozlama modu</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>手动</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>曝光时间</source>
        <translation>Pozlama süresi</translation>
    </message>
    <message>
        <source>对焦模式</source>
        <translation>Odak modu</translation>
    </message>
    <message>
        <source>自动对焦 (AF)</source>
        <translation>Otomatik odak (AF)</translation>
    </message>
    <message>
        <source>手动对焦 (MF)</source>
        <translation>Manuel odak (MF)</translation>
    </message>
    <message>
        <source>对焦距离</source>
        <translation>Odak mesafesi</translation>
    </message>
    <message>
        <source>背光补偿</source>
        <translation>Arka ışık telafisi</translation>
    </message>
    <message>
        <source>电源频率</source>
        <translation>Şebeke frekansı</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Kapalı</translation>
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
        <translation>Yakınlaştırma</translation>
    </message>
    <message>
        <source>光圈</source>
        <translation>Diyafram</translation>
    </message>
    <message>
        <source>水平转动</source>
        <translation>Yatay döndürme</translation>
    </message>
    <message>
        <source>俯仰</source>
        <translation>Eğim</translation>
    </message>
    <message>
        <source>翻滚</source>
        <translation>Döndürme</translation>
    </message>
    <message>
        <source>色彩</source>
        <translation>Renk</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Gelişmiş</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Cihaz</translation>
    </message>
</context>
<context>
    <name>CameraService</name>
    <message>
        <source>设备 %1</source>
        <translation>Cihaz %1</translation>
    </message>
</context>
<context>
    <name>GuideDialog</name>
    <message>
        <source>新手引导</source>
        <translation>Başlangıç rehberi</translation>
    </message>
    <message>
        <source>第 %1 / %2 步</source>
        <translation>Adım %1 / %2</translation>
    </message>
    <message>
        <source>关闭引导</source>
        <translation>Rehberi kapat</translation>
    </message>
    <message>
        <source>跳过</source>
        <translation>Atla</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>开始引导</source>
        <translation>Rehberi başlat</translation>
    </message>
    <message>
        <source>开始使用</source>
        <translation>Başlayın</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>转到第 %1 步：%2</source>
        <translation>%1. adıma git: %2</translation>
    </message>
</context>
<context>
    <name>ImageProcessingService</name>
    <message>
        <source>正在处理图像...</source>
        <translation>Görüntü işleniyor...</translation>
    </message>
    <message>
        <source>图像处理完成</source>
        <translation>Görüntü işleme tamamlandı</translation>
    </message>
</context>
<context>
    <name>LocalUpdateWindow</name>
    <message>
        <source>检查更新</source>
        <translation>Güncellemeleri denetle</translation>
    </message>
    <message>
        <source>检查中…</source>
        <translation>Denetleniyor…</translation>
    </message>
    <message>
        <source>正在检查更新…</source>
        <translation>Güncellemeler denetleniyor…</translation>
    </message>
    <message>
        <source>发现新版</source>
        <translation>Yeni sürüm</translation>
    </message>
    <message>
        <source>有可用更新</source>
        <translation>Bir güncelleme var</translation>
    </message>
    <message>
        <source>下载更新</source>
        <translation>Güncellemeyi indir</translation>
    </message>
    <message>
        <source>下载中 %1%</source>
        <translation>İndiriliyor %%1</translation>
    </message>
    <message>
        <source>正在下载更新</source>
        <translation>Güncelleme indiriliyor</translation>
    </message>
    <message>
        <source>关闭此窗口后下载仍会继续。</source>
        <translation>Bu pencereyi kapattıktan sonra indirme devam eder.</translation>
    </message>
    <message>
        <source>待安装</source>
        <translation>Yüklemeye hazır</translation>
    </message>
    <message>
        <source>更新已就绪</source>
        <translation>Güncelleme hazır</translation>
    </message>
    <message>
        <source>重启并安装</source>
        <translation>Yeniden başlat ve yükle</translation>
    </message>
    <message>
        <source>安装中…</source>
        <translation>Yükleniyor…</translation>
    </message>
    <message>
        <source>正在重启以安装更新…</source>
        <translation>Güncellemeyi yüklemek için yeniden başlatılıyor…</translation>
    </message>
    <message>
        <source>已是最新版</source>
        <translation>Güncel</translation>
    </message>
    <message>
        <source>当前已是最新版本</source>
        <translation>En son sürümü kullanıyorsunuz</translation>
    </message>
    <message>
        <source>重新检查</source>
        <translation>Yeniden denetle</translation>
    </message>
    <message>
        <source>采集正在进行</source>
        <translation>Yakalama sürüyor</translation>
    </message>
    <message>
        <source>检查失败</source>
        <translation>Denetim başarısız</translation>
    </message>
    <message>
        <source>无法检查更新</source>
        <translation>Güncellemeler denetlenemedi</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>Güncelleme başarısız</translation>
    </message>
    <message>
        <source>下载或校验失败</source>
        <translation>İndirme veya doğrulama başarısız</translation>
    </message>
    <message>
        <source>重试</source>
        <translation>Yeniden dene</translation>
    </message>
    <message>
        <source>已恢复旧版</source>
        <translation>Önceki sürüm geri yüklendi</translation>
    </message>
    <message>
        <source>已恢复到 %1</source>
        <translation>%1 sürümüne geri dönüldü</translation>
    </message>
    <message>
        <source>新版未能启动，已重新打开原版本。</source>
        <translation>Yeni sürüm başlatılamadı; önceki sürüm yeniden açıldı.</translation>
    </message>
    <message>
        <source>更新完成</source>
        <translation>Güncelleme tamamlandı</translation>
    </message>
    <message>
        <source>已更新到 %1</source>
        <translation>%1 sürümüne güncellendi</translation>
    </message>
    <message>
        <source>无法连接更新服务，请稍后重试。</source>
        <translation>Güncelleme hizmetine bağlanılamıyor. Lütfen daha sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>更新信息未通过校验，未安装任何更新。</source>
        <translation>Güncelleme bilgileri doğrulanamadı. Hiçbir şey yüklenmedi.</translation>
    </message>
    <message>
        <source>无法写入更新文件，请检查目录权限和可用空间。</source>
        <translation>Güncelleme dosyaları yazılamıyor. Klasör izinlerini ve boş alanı denetleyin.</translation>
    </message>
    <message>
        <source>下载中断，当前版本未更改。请重试。</source>
        <translation>İndirme kesildi; geçerli sürüm değişmedi. Lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>更新文件未通过校验，当前版本未更改。请重新下载。</source>
        <translation>Güncelleme dosyası doğrulanamadı; geçerli sürüm değişmedi. Lütfen yeniden indirin.</translation>
    </message>
    <message>
        <source>安装程序未能启动。当前版本未更改，请重试。</source>
        <translation>Yükleyici başlatılamadı. Geçerli sürüm değişmedi; lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>请结束正在进行的拍照、扫描或录像，再继续更新。</source>
        <translation>Süren fotoğraf çekimini, taramayı veya kaydı bitirin, ardından güncellemeye devam edin.</translation>
    </message>
    <message>
        <source>更新 ZorviRizadadore</source>
        <translation>ZorviRizadadore&apos;yu güncelle</translation>
    </message>
    <message>
        <source>当前版本 %1  →  可用版本 %2</source>
        <translation>Geçerli sürüm %1  →  kullanılabilir sürüm %2</translation>
    </message>
    <message>
        <source>请将应用放在可写的 ~/Applications/ZorviRizadadore.app 文件夹中，或手动用新版本替换该文件夹。</source>
        <translation>Uygulamayı yazılabilir ~/Applications/ZorviRizadadore.app klasörüne koyun veya bu klasörü yeni sürümle değiştirerek elle güncelleyin.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>选择</source>
        <translation>Seç</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Kalem</translation>
    </message>
    <message>
        <source>荧光笔</source>
        <translation>Vurgulayıcı</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>Çizgi</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Dikdörtgen</translation>
    </message>
    <message>
        <source>椭圆</source>
        <translation>Elips</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Metin</translation>
    </message>
    <message>
        <source>橡皮擦</source>
        <translation>Silgi</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Geri al</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Yinele</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Yakınlaştır</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Uzaklaştır</translation>
    </message>
    <message>
        <source>适应画面</source>
        <translation>Sığdır</translation>
    </message>
    <message>
        <source>顺时针旋转90°</source>
        <translation>Saat yönünde 90° döndür</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Fotoğraf</translation>
    </message>
    <message>
        <source>录制</source>
        <translation>Kayıt</translation>
    </message>
    <message>
        <source>文档</source>
        <translation>Belge</translation>
    </message>
    <message>
        <source>打开设备诊断</source>
        <translation>Cihaz tanılamayı aç</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Cihaz</translation>
    </message>
    <message>
        <source>最近素材</source>
        <translation>Son materyaller</translation>
    </message>
    <message>
        <source>批注</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>收起批注面板</source>
        <translation>Açıklama panelini daralt</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Renk</translation>
    </message>
    <message>
        <source>更多颜色</source>
        <translation>Daha fazla renk</translation>
    </message>
    <message>
        <source>粗细</source>
        <translation>Kalınlık</translation>
    </message>
    <message>
        <source>线型</source>
        <translation>Çizgi stili</translation>
    </message>
    <message>
        <source>实线</source>
        <translation>Düz</translation>
    </message>
    <message>
        <source>虚线</source>
        <translation>Kesikli</translation>
    </message>
    <message>
        <source>点线</source>
        <translation>Noktalı</translation>
    </message>
    <message>
        <source>旋转90°</source>
        <translation>90° döndür</translation>
    </message>
    <message>
        <source>拍照 (Space)</source>
        <translation>Fotoğraf çek (Space)</translation>
    </message>
    <message>
        <source>开始/停止录像 (R)</source>
        <translation>Kaydı başlat/durdur (R)</translation>
    </message>
    <message>
        <source>冻结画面 (F)</source>
        <translation>Görüntüyü dondur (F)</translation>
    </message>
    <message>
        <source>录像麦克风</source>
        <translation>Kayıt mikrofonu</translation>
    </message>
    <message>
        <source>设备选择</source>
        <translation>Cihaz</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Çözünürlük</translation>
    </message>
    <message>
        <source>更多图像参数</source>
        <translation>Diğer görüntü ayarları</translation>
    </message>
    <message>
        <source>正在扫描...</source>
        <translation>Taranıyor...</translation>
    </message>
    <message>
        <source>设备连接成功</source>
        <translation>Cihaz bağlandı</translation>
    </message>
    <message>
        <source>设备已断开</source>
        <translation>Cihaz bağlantısı kesildi</translation>
    </message>
    <message>
        <source>无法旋转画面，请重试</source>
        <translation>Görüntü döndürülemiyor. Lütfen tekrar deneyin.</translation>
    </message>
    <message>
        <source>照片已保存</source>
        <translation>Fotoğraf kaydedildi</translation>
    </message>
    <message>
        <source>在文件夹中显示</source>
        <translation>Klasörde göster</translation>
    </message>
    <message>
        <source>文档已保存</source>
        <translation>Belge kaydedildi</translation>
    </message>
    <message>
        <source>录像已保存</source>
        <translation>Kayıt kaydedildi</translation>
    </message>
    <message>
        <source>冻结状态</source>
        <translation>dondurulmuş</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>恢复实时预览 (F)</source>
        <translation>Canlı önizlemeyi sürdür (F)</translation>
    </message>
    <message>
        <source>录像将包含麦克风声音</source>
        <translation>Kayıtlar mikrofon sesini içerecek</translation>
    </message>
    <message>
        <source>录像不包含麦克风声音</source>
        <translation>Kayıtlar mikrofon sesini içermeyecek</translation>
    </message>
    <message>
        <source>选择颜色</source>
        <translation>Renk seçin</translation>
    </message>
    <message>
        <source>连接设备后可用</source>
        <translation>Bir cihaz bağlandığında kullanılabilir</translation>
    </message>
    <message>
        <source>最近素材 %1</source>
        <translation>Son materyaller %1</translation>
    </message>
    <message>
        <source>录像期间无法旋转画面</source>
        <translation>Kayıt sırasında görüntü döndürülemez</translation>
    </message>
    <message>
        <source>恢复实时预览后可旋转</source>
        <translation>Döndürme, canlı önizleme sürdürüldükten sonra kullanılabilir</translation>
    </message>
    <message>
        <source>正在请求麦克风权限…</source>
        <translation>Mikrofon erişimi isteniyor…</translation>
    </message>
    <message>
        <source>正在保存录像</source>
        <translation>Kayıt kaydediliyor</translation>
    </message>
    <message>
        <source>停止录像 (R)</source>
        <translation>Kaydı durdur (R)</translation>
    </message>
    <message>
        <source>开始录像 (R)</source>
        <translation>Kaydı başlat (R)</translation>
    </message>
    <message>
        <source>正在录制系统默认麦克风</source>
        <translation>Sistemin varsayılan mikrofonu kaydediliyor</translation>
    </message>
    <message>
        <source>麦克风已停止，本次录像将继续但后续无声</source>
        <translation>Mikrofon durdu, kayıt sessiz devam ediyor</translation>
    </message>
    <message>
        <source>本次录像为无声视频</source>
        <translation>Bu kayıt sessiz</translation>
    </message>
    <message>
        <source>录像将使用系统默认麦克风</source>
        <translation>Kayıtlar sistemin varsayılan mikrofonunu kullanacak</translation>
    </message>
    <message>
        <source>录制开始后不可更改</source>
        <translation>Kayıt başladıktan sonra değiştirilemez</translation>
    </message>
    <message>
        <source>展开批注面板</source>
        <translation>Açıklama panelini genişlet</translation>
    </message>
    <message>
        <source>操作进行中无法切换模式</source>
        <translation>İşlem sürerken mod değiştirilemez</translation>
    </message>
    <message>
        <source>收起模式选择</source>
        <translation>Mod seçimini kapat</translation>
    </message>
    <message>
        <source>选择拍照、录制或文档模式</source>
        <translation>Fotoğraf, kayıt veya belge modunu seçin</translation>
    </message>
    <message>
        <source>拍摄模式</source>
        <translation>Çekim modu</translation>
    </message>
    <message>
        <source>自动裁剪</source>
        <translation>Otomatik kırp</translation>
    </message>
    <message>
        <source>手动选择：拖动四角调整文档边界</source>
        <translation>Elle seçim: dört köşeyi belgenin kenarlarına sürükleyin</translation>
    </message>
    <message>
        <source>手动选择</source>
        <translation>Elle seçim</translation>
    </message>
    <message>
        <source>停止录像</source>
        <translation>Kaydı durdur</translation>
    </message>
    <message>
        <source>正在保存...</source>
        <translation>Kaydediliyor...</translation>
    </message>
    <message>
        <source>开始录像</source>
        <translation>Kaydı başlat</translation>
    </message>
    <message>
        <source>扫描文档</source>
        <translation>Belgeyi tara</translation>
    </message>
    <message>
        <source>扫描文档 (Space)</source>
        <translation>Belgeyi tara (Space)</translation>
    </message>
    <message>
        <source>未检测到文档，请调整位置或改用手动选择</source>
        <translation>Belge algılanmadı. Konumu ayarlayın veya elle seçimi kullanın.</translation>
    </message>
    <message>
        <source>新手引导</source>
        <translation>Başlangıç rehberi</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>偏好设置</source>
        <translation>Tercihler</translation>
    </message>
    <message>
        <source>主题</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>Sistemi izle</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>Koyu</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Dışa aktar</translation>
    </message>
    <message>
        <source>日志与诊断</source>
        <translation>Günlükler ve tanılama</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>诊断服务不可用</source>
        <translation>Tanılama hizmeti kullanılamıyor</translation>
    </message>
    <message>
        <source>导出日志与诊断</source>
        <translation>Günlükleri ve tanılamayı dışa aktar</translation>
    </message>
    <message>
        <source>ZIP 文件 (*.zip)</source>
        <translation>ZIP dosyaları (*.zip)</translation>
    </message>
    <message>
        <source>诊断信息已导出</source>
        <translation>Tanılama dışa aktarıldı</translation>
    </message>
    <message>
        <source>导出失败，请检查目标路径是否可写</source>
        <translation>Dışa aktarma başarısız. Hedef klasörün yazılabilir olduğunu kontrol edin.</translation>
    </message>
    <message>
        <source>无法创建诊断信息临时目录</source>
        <translation>Tanılama için geçici klasör oluşturulamıyor</translation>
    </message>
    <message>
        <source>无法收集诊断信息，请查看日志</source>
        <translation>Tanılama toplanamıyor. Lütfen günlükleri kontrol edin.</translation>
    </message>
    <message>
        <source>选择设备、分辨率并调整图像参数</source>
        <translation>Cihazı ve çözünürlüğü seçin, görüntüyü ayarlayın</translation>
    </message>
    <message>
        <source>图片目录</source>
        <translation>Resim klasörü</translation>
    </message>
    <message>
        <source>视频目录</source>
        <translation>Video klasörü</translation>
    </message>
    <message>
        <source>正在处理...</source>
        <translation>İşleniyor...</translation>
    </message>
    <message>
        <source>拍照或录像完成后，素材会显示在这里</source>
        <translation>Fotoğraf ve kayıtlar tamamlanınca burada görünür</translation>
    </message>
    <message>
        <source>请在录像或权限处理结束后再查看新手引导</source>
        <translation>Rehberi kayıt veya izin işlemi bittikten sonra açın</translation>
    </message>
    <message>
        <source>认识你的工作台</source>
        <translation>Çalışma alanınızı tanıyın</translation>
    </message>
    <message>
        <source>每次只看一个小技巧，无需连接设备。随时可以跳过，也能从标题栏重新打开。</source>
        <translation>Her seferinde kısa bir ipucu, cihaz gerekmez. İstediğiniz zaman atlayın, başlık çubuğundan yeniden açın.</translation>
    </message>
    <message>
        <source>正在检测设备</source>
        <translation>Cihazlar algılanıyor</translation>
    </message>
    <message>
        <source>请稍候，正在查找可用的视频展台</source>
        <translation>Lütfen bekleyin, kullanılabilir doküman kamerası aranıyor</translation>
    </message>
    <message>
        <source>未检测到设备</source>
        <translation>Cihaz algılanmadı</translation>
    </message>
    <message>
        <source>请连接 Zorvi 视频展台，或检查 USB 连接</source>
        <translation>Bir Zorvi doküman kamerası bağlayın veya USB bağlantısını kontrol edin</translation>
    </message>
    <message>
        <source>设备连接已中断</source>
        <translation>Cihaz bağlantısı kesildi</translation>
    </message>
    <message>
        <source>重新连接设备后将自动恢复实时预览</source>
        <translation>Cihaz yeniden bağlandığında canlı önizleme otomatik sürer</translation>
    </message>
    <message>
        <source>无法启动预览</source>
        <translation>Önizleme başlatılamıyor</translation>
    </message>
    <message>
        <source>请重新选择设备或分辨率；若仍失败，请重新连接 USB</source>
        <translation>Cihazı veya çözünürlüğü yeniden seçin; yine olmazsa USB&apos;yi yeniden bağlayın</translation>
    </message>
    <message>
        <source>需要摄像头访问权限</source>
        <translation>Kamera erişimi gerekiyor</translation>
    </message>
    <message>
        <source>摄像头访问受到系统限制</source>
        <translation>Kamera erişimi sistem tarafından kısıtlandı</translation>
    </message>
    <message>
        <source>请在“设置 → 常规 → 系统权限”中查看摄像头权限；也可以打开设备诊断获取帮助。</source>
        <translation>Kamera iznini &quot;Ayarlar → Genel → Sistem izinleri&quot; bölümünde kontrol edin veya yardım için cihaz tanılamayı açın.</translation>
    </message>
    <message>
        <source>设置无法写入文件，重启后更改将丢失</source>
        <translation>Ayarlar dosyaya yazılamıyor; değişiklikler yeniden başlatınca kaybolacak</translation>
    </message>
</context>
<context>
    <name>ModalPanel</name>
    <message>
        <source>关闭窗口</source>
        <translation>Pencereyi kapat</translation>
    </message>
</context>
<context>
    <name>OnboardingContent</name>
    <message>
        <source>连接与选择设备</source>
        <translation>Cihazı bağlayın ve seçin</translation>
    </message>
    <message>
        <source>点击左上角设备入口，选择设备或分辨率。没有画面时，先检查 USB 连接。</source>
        <translation>Cihaz veya çözünürlük seçmek için sol üstteki cihaz girişine tıklayın. Görüntü yoksa önce USB bağlantısını kontrol edin.</translation>
    </message>
    <message>
        <source>拿起画笔</source>
        <translation>Kalemi alın</translation>
    </message>
    <message>
        <source>拍照或录制时，选择右侧画笔，在画面上拖动书写。直线、箭头和形状也在这里。</source>
        <translation>Fotoğraf veya kayıt modunda sağdaki kalemi seçin ve yazmak için görüntü üzerinde sürükleyin. Çizgi, ok ve şekiller de burada.</translation>
    </message>
    <message>
        <source>调整笔迹</source>
        <translation>Çizgileri ayarlayın</translation>
    </message>
    <message>
        <source>色块选颜色，滑杆调粗细，下方切换线型。只影响接下来画的笔迹。</source>
        <translation>Renk kutularından renk, kaydırıcıyla kalınlık seçin, altta çizgi stilini değiştirin. Yalnızca bundan sonra çizdiklerinizi etkiler.</translation>
    </message>
    <message>
        <source>擦除与撤销</source>
        <translation>Silme ve geri alma</translation>
    </message>
    <message>
        <source>橡皮擦只擦经过的部分。擦错了点“撤销”；“清空”会移除全部批注。</source>
        <translation>Silgi yalnızca üzerinden geçtiği yeri siler. Yanlış mı sildiniz? &quot;Geri al&quot;a tıklayın; &quot;Temizle&quot; tüm açıklamaları kaldırır.</translation>
    </message>
    <message>
        <source>查看画面细节</source>
        <translation>Ayrıntılara bakın</translation>
    </message>
    <message>
        <source>“放大”立即生效；放大后用鼠标中键拖动画面。“适应画面”恢复全图，旋转按钮调整方向。</source>
        <translation>&quot;Yakınlaştır&quot; hemen etkili olur; yakınlaştırdıktan sonra görüntüyü farenin orta tuşuyla sürükleyin. &quot;Sığdır&quot; görüntünün tamamını geri getirir, döndürme düğmesi yönü değiştirir.</translation>
    </message>
    <message>
        <source>拍照与冻结</source>
        <translation>Fotoğraf ve dondurma</translation>
    </message>
    <message>
        <source>底部箭头切换模式。拍照旁的雪花可冻结画面，再点恢复；切换模式前先恢复实时预览。</source>
        <translation>Alttaki ok modu değiştirir. Fotoğraf düğmesinin yanındaki kar tanesi görüntüyü dondurur, tekrar tıklayınca sürer. Mod değiştirmeden önce canlı önizlemeyi sürdürün.</translation>
    </message>
    <message>
        <source>录像与声音</source>
        <translation>Kayıt ve ses</translation>
    </message>
    <message>
        <source>切到录制，点击开始，再点停止。需要声音，先开启麦克风；停止后等待保存完成。</source>
        <translation>Kayda geçin, başlat&apos;a ve ardından durdur&apos;a tıklayın. Ses için önce mikrofonu açın; durdurduktan sonra kaydetmenin bitmesini bekleyin.</translation>
    </message>
    <message>
        <source>扫描一张文档</source>
        <translation>Bir belge tarayın</translation>
    </message>
    <message>
        <source>切到文档，默认自动裁剪；识别不准就手动拖四角，再点“扫描文档”。保存为单张图片。</source>
        <translation>Belgeye geçin; varsayılan olarak otomatik kırpılır. Algılama doğru değilse dört köşeyi elle sürükleyin ve &quot;Belgeyi tara&quot;ya tıklayın. Tek bir görüntü olarak kaydedilir.</translation>
    </message>
    <message>
        <source>找到照片和录像</source>
        <translation>Fotoğrafları ve kayıtları bulun</translation>
    </message>
    <message>
        <source>左下角查看最近 6 项图片或录像。更早的文件，从照片目录或录像目录打开。</source>
        <translation>Sol altta en son 6 görüntü veya kaydı görürsünüz. Daha eski dosyaları fotoğraf veya kayıt klasöründen açın.</translation>
    </message>
    <message>
        <source>设置与帮助</source>
        <translation>Ayarlar ve yardım</translation>
    </message>
    <message>
        <source>无画面？到设置查看可用的权限入口，或打开设备诊断。想重看，点击设置左侧的引导按钮。</source>
        <translation>Görüntü yok mu? Ayarlarda izinleri kontrol edin veya cihaz tanılamayı açın. Rehberi yeniden görmek için ayarların solundaki düğmeye tıklayın.</translation>
    </message>
</context>
<context>
    <name>OutputService</name>
    <message>
        <source>图像或保存路径无效</source>
        <translation>Geçersiz görüntü veya kayıt yolu</translation>
    </message>
    <message>
        <source>无法创建目录: %1</source>
        <translation>Klasör oluşturulamıyor: %1</translation>
    </message>
    <message>
        <source>磁盘已满</source>
        <translation>Disk dolu</translation>
    </message>
    <message>
        <source>没有写入权限</source>
        <translation>Yazma izni yok</translation>
    </message>
    <message>
        <source>磁盘为只读</source>
        <translation>Disk salt okunur</translation>
    </message>
    <message>
        <source>文件名过长</source>
        <translation>Dosya adı çok uzun</translation>
    </message>
    <message>
        <source>保存文件夹不存在</source>
        <translation>Kayıt klasörü yok</translation>
    </message>
    <message>
        <source>写入文件时出错</source>
        <translation>Dosya yazılırken hata oluştu</translation>
    </message>
    <message>
        <source>无法编码图像</source>
        <translation>Görüntü kodlanamıyor</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>选择...</source>
        <translation>Seç...</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Aç</translation>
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
        <translation>Boşluk</translation>
    </message>
</context>
<context>
    <name>RecordingService</name>
    <message>
        <source>已在录制中</source>
        <translation>Zaten kayıt yapılıyor</translation>
    </message>
    <message>
        <source>正在保存录像</source>
        <translation>Kayıt kaydediliyor</translation>
    </message>
    <message>
        <source>录制文件路径为空</source>
        <translation>Kayıt dosyası yolu boş</translation>
    </message>
    <message>
        <source>无法创建录像目录：%1</source>
        <translation>Kayıt klasörü oluşturulamıyor: %1</translation>
    </message>
    <message>
        <source>无效的视频分辨率: %1x%2</source>
        <translation>Geçersiz video çözünürlüğü: %1x%2</translation>
    </message>
    <message>
        <source>启动录制失败（错误码 %1）</source>
        <translation>Kayıt başlatılamadı (hata kodu %1)</translation>
    </message>
    <message>
        <source>创建录制器失败</source>
        <translation>Kaydedici oluşturulamadı</translation>
    </message>
    <message>
        <source>麦克风不可用，本次将录制无声视频</source>
        <translation>Mikrofon kullanılamıyor, bu kayıt sessiz olacak</translation>
    </message>
    <message>
        <source>无法启动系统默认麦克风，本次将继续录制无声视频</source>
        <translation>Sistemin varsayılan mikrofonu başlatılamıyor, kayıt sessiz devam ediyor</translation>
    </message>
    <message>
        <source>无法生成录像画面</source>
        <translation>Kayıt görüntüsü oluşturulamıyor</translation>
    </message>
    <message>
        <source>写入录像帧失败（错误码 %1）</source>
        <translation>Video karesi yazılamadı (hata kodu %1)</translation>
    </message>
    <message>
        <source>停止录像失败（错误码 %1）</source>
        <translation>Kayıt durdurulamadı (hata kodu %1)</translation>
    </message>
    <message>
        <source>录像文件未生成或为空</source>
        <translation>Video dosyası oluşturulmadı veya boş</translation>
    </message>
    <message>
        <source>麦克风已停止，本次录像将继续但后续无声</source>
        <translation>Mikrofon durdu, kayıt sessiz devam ediyor</translation>
    </message>
    <message>
        <source>录像过程中发生错误（错误码 %1）</source>
        <translation>Kayıt sırasında bir hata oluştu (hata kodu %1)</translation>
    </message>
    <message>
        <source>录像失败</source>
        <translation>Kayıt başarısız</translation>
    </message>
    <message>
        <source>%1。已录制的部分已保存：%2</source>
        <translation>%1. Şimdiye kadar kaydedilen bölüm kaydedildi: %2</translation>
    </message>
    <message>
        <source>磁盘已满，录像已停止</source>
        <translation>Disk dolu; kayıt durduruldu</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>与当前预览分辨率一致</source>
        <translation>Geçerli önizleme çözünürlüğüyle aynı</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>常规</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Fotoğraf</translation>
    </message>
    <message>
        <source>录像</source>
        <translation>Kayıt</translation>
    </message>
    <message>
        <source>快捷键</source>
        <translation>Kısayollar</translation>
    </message>
    <message>
        <source>设备诊断</source>
        <translation>Cihaz tanılama</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>Sistemi izle</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>Koyu</translation>
    </message>
    <message>
        <source>主题</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>系统权限</source>
        <translation>Sistem izinleri</translation>
    </message>
    <message>
        <source>选择拍照保存位置</source>
        <translation>Fotoğrafların kaydedileceği yeri seçin</translation>
    </message>
    <message>
        <source>保存位置</source>
        <translation>Kayıt konumu</translation>
    </message>
    <message>
        <source>格式</source>
        <translation>Biçim</translation>
    </message>
    <message>
        <source>画面 + 批注</source>
        <translation>Görüntü + açıklamalar</translation>
    </message>
    <message>
        <source>仅原始画面</source>
        <translation>Yalnızca özgün görüntü</translation>
    </message>
    <message>
        <source>批注输出</source>
        <translation>Açıklama çıktısı</translation>
    </message>
    <message>
        <source>输出尺寸</source>
        <translation>Çıktı boyutu</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Sıra numarası</translation>
    </message>
    <message>
        <source>日期时间</source>
        <translation>Tarih ve saat</translation>
    </message>
    <message>
        <source>仅前缀</source>
        <translation>Yalnızca önek</translation>
    </message>
    <message>
        <source>命名方式</source>
        <translation>Adlandırma</translation>
    </message>
    <message>
        <source>文件名前缀</source>
        <translation>Dosya adı öneki</translation>
    </message>
    <message>
        <source>拍照时播放快门声音</source>
        <translation>Fotoğraf çekerken deklanşör sesi çal</translation>
    </message>
    <message>
        <source>提示音</source>
        <translation>Sesler</translation>
    </message>
    <message>
        <source>选择录像保存位置</source>
        <translation>Kayıtların kaydedileceği yeri seçin</translation>
    </message>
    <message>
        <source>包含动态批注</source>
        <translation>Canlı açıklamaları dahil et</translation>
    </message>
    <message>
        <source>批注</source>
        <translation>Açıklamalar</translation>
    </message>
    <message>
        <source>录制麦克风声音</source>
        <translation>Mikrofon sesini kaydet</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>使用系统默认麦克风；录制开始后不可更改</source>
        <translation>Sistemin varsayılan mikrofonunu kullanır; kayıt başladıktan sonra değiştirilemez</translation>
    </message>
    <message>
        <source>冻结 / 恢复</source>
        <translation>Dondur / sürdür</translation>
    </message>
    <message>
        <source>开始 / 停止录像</source>
        <translation>Kaydı başlat / durdur</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Kalem</translation>
    </message>
    <message>
        <source>橡皮擦</source>
        <translation>Silgi</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Geri al</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Yinele</translation>
    </message>
    <message>
        <source>关闭浮层</source>
        <translation>Açılır panelleri kapat</translation>
    </message>
    <message>
        <source>用于检查当前系统环境和已连接的视频设备。设备接入或移除后会自动更新。</source>
        <translation>Sistemi ve bağlı video cihazlarını denetler. Bir cihaz takıldığında veya çıkarıldığında otomatik güncellenir.</translation>
    </message>
    <message>
        <source>系统摘要</source>
        <translation>Sistem özeti</translation>
    </message>
    <message>
        <source>本机连接设备</source>
        <translation>Bu bilgisayara bağlı cihazlar</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Cihaz</translation>
    </message>
    <message>
        <source>识别结果</source>
        <translation>Tanıma sonucu</translation>
    </message>
    <message>
        <source>连接方式</source>
        <translation>Bağlantı</translation>
    </message>
    <message>
        <source>复制设备信息</source>
        <translation>Cihaz bilgilerini kopyala</translation>
    </message>
    <message>
        <source>导出诊断包</source>
        <translation>Tanılama paketini dışa aktar</translation>
    </message>
    <message>
        <source>© Zorvi。保留所有权利。</source>
        <translation>© Zorvi. Tüm hakları saklıdır.</translation>
    </message>
    <message>
        <source>摄像头</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>未知权限</source>
        <translation>Bilinmeyen izin</translation>
    </message>
    <message>
        <source>用于实时预览、拍照和录像</source>
        <translation>Canlı önizleme, fotoğraf ve kayıt için</translation>
    </message>
    <message>
        <source>仅在录制声音时使用</source>
        <translation>Yalnızca ses kaydederken kullanılır</translation>
    </message>
    <message>
        <source>已允许</source>
        <translation>İzin verildi</translation>
    </message>
    <message>
        <source>尚未请求</source>
        <translation>İstenmedi</translation>
    </message>
    <message>
        <source>未允许</source>
        <translation>İzin verilmedi</translation>
    </message>
    <message>
        <source>受系统或组织限制</source>
        <translation>Sistem veya kuruluş tarafından kısıtlandı</translation>
    </message>
    <message>
        <source>由系统管理</source>
        <translation>Sistem tarafından yönetilir</translation>
    </message>
    <message>
        <source>无法确定</source>
        <translation>Belirlenemedi</translation>
    </message>
    <message>
        <source>请求访问</source>
        <translation>Erişim iste</translation>
    </message>
    <message>
        <source>打开系统设置</source>
        <translation>Sistem ayarlarını aç</translation>
    </message>
    <message>
        <source>正在请求…</source>
        <translation>İsteniyor…</translation>
    </message>
    <message>
        <source>无法请求系统权限</source>
        <translation>Sistem izni istenemiyor</translation>
    </message>
    <message>
        <source>无法打开系统权限设置</source>
        <translation>Sistem izin ayarları açılamıyor</translation>
    </message>
    <message>
        <source>麦克风受系统或组织限制</source>
        <translation>Mikrofon sistem veya kuruluş tarafından kısıtlandı</translation>
    </message>
    <message>
        <source>麦克风权限未允许，已保持关闭</source>
        <translation>Mikrofon erişimine izin verilmedi, kapalı kalıyor</translation>
    </message>
    <message>
        <source>无法请求麦克风权限</source>
        <translation>Mikrofon erişimi istenemiyor</translation>
    </message>
    <message>
        <source>麦克风权限未允许，请在“系统权限”中允许访问</source>
        <translation>Mikrofon erişimine izin verilmedi. &quot;Sistem izinleri&quot; bölümünden izin verin.</translation>
    </message>
    <message>
        <source>当前无法使用麦克风</source>
        <translation>Mikrofon şu anda kullanılamıyor</translation>
    </message>
    <message>
        <source>应用：%1</source>
        <translation>Uygulama: %1</translation>
    </message>
    <message>
        <source>操作系统：%1</source>
        <translation>İşletim sistemi: %1</translation>
    </message>
    <message>
        <source>内核：%1</source>
        <translation>Çekirdek: %1</translation>
    </message>
    <message>
        <source>架构：%1</source>
        <translation>Mimari: %1</translation>
    </message>
    <message>
        <source>QXSDK：%1</source>
        <translation>QXSDK: %1</translation>
    </message>
    <message>
        <source>%1权限：%2</source>
        <translation>%1 izni: %2</translation>
    </message>
    <message>
        <source>诊断接口不可用</source>
        <translation>Tanılama arabirimi kullanılamıyor</translation>
    </message>
    <message>
        <source>未检测到连接设备</source>
        <translation>Bağlı cihaz algılanmadı</translation>
    </message>
    <message>
        <source>显示 %1 个，共 %2 个</source>
        <translation>%2 öğeden %1 gösteriliyor</translation>
    </message>
    <message>
        <source>共 %1 个</source>
        <translation>Toplam %1</translation>
    </message>
    <message>
        <source>受支持</source>
        <translation>Destekleniyor</translation>
    </message>
    <message>
        <source>已检测，暂不支持</source>
        <translation>Algılandı, henüz desteklenmiyor</translation>
    </message>
    <message>
        <source>已检测，无法读取 VID/PID</source>
        <translation>Algılandı, VID/PID okunamıyor</translation>
    </message>
    <message>
        <source>其他视频设备</source>
        <translation>Diğer video cihazı</translation>
    </message>
    <message>
        <source>USB（已确认）</source>
        <translation>USB (doğrulandı)</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Diğer</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>未命名设备</source>
        <translation>Adsız cihaz</translation>
    </message>
    <message>
        <source>不可用</source>
        <translation>Kullanılamıyor</translation>
    </message>
    <message>
        <source>设备信息已复制</source>
        <translation>Cihaz bilgileri kopyalandı</translation>
    </message>
</context>
<context>
    <name>StartupRecovery</name>
    <message>
        <source>无法启动</source>
        <translation>Başlatılamıyor</translation>
    </message>
    <message>
        <source>上次软件更新未能完成，且无法自动恢复。请删除文件 %1 后再打开程序。</source>
        <translation>Son yazılım güncellemesi tamamlanmadı ve otomatik olarak kurtarılamıyor. %1 dosyasını silin, ardından programı yeniden açın.</translation>
    </message>
</context>
<context>
    <name>WhiteboardModule</name>
    <message>
        <source>展台</source>
        <translation>Doküman kamerası</translation>
    </message>
    <message>
        <source>实时展示画面，支持批注和录制</source>
        <translation>Açıklama ve kayıt destekli canlı görüntü</translation>
    </message>
</context>
<context>
    <name>WhiteboardSettingsPanel</name>
    <message>
        <source>输出效果</source>
        <translation>Çıktı efekti</translation>
    </message>
    <message>
        <source>输出格式</source>
        <translation>Çıktı biçimi</translation>
    </message>
    <message>
        <source>录制麦克风</source>
        <translation>Mikrofonu kaydet</translation>
    </message>
    <message>
        <source>开启后，录像将包含系统默认麦克风声音</source>
        <translation>Açıkken kayıtlar sistemin varsayılan mikrofonundan gelen sesi içerir</translation>
    </message>
    <message>
        <source>命名方式</source>
        <translation>Adlandırma</translation>
    </message>
    <message>
        <source>命名前缀</source>
        <translation>Ad öneki</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Fotoğraf</translation>
    </message>
    <message>
        <source>原图</source>
        <translation>Orijinal</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>Gri tonlama</translation>
    </message>
    <message>
        <source>黑白(二值化)</source>
        <translation>Siyah beyaz (eşik)</translation>
    </message>
    <message>
        <source>黑白(去底色)</source>
        <translation>Siyah beyaz (arka plan temizlenmiş)</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Sıra numarası</translation>
    </message>
    <message>
        <source>日期时间</source>
        <translation>Tarih ve saat</translation>
    </message>
    <message>
        <source>无后缀</source>
        <translation>Sonek yok</translation>
    </message>
    <message>
        <source>正在保存...</source>
        <translation>Kaydediliyor...</translation>
    </message>
    <message>
        <source>停止录制</source>
        <translation>Kaydı durdur</translation>
    </message>
    <message>
        <source>开始录制</source>
        <translation>Kaydı başlat</translation>
    </message>
    <message>
        <source>输入前缀</source>
        <translation>Bir önek girin</translation>
    </message>
</context>
<context>
    <name>WhiteboardViewModel</name>
    <message>
        <source>冻结状态下不可切换模式，请先恢复实时预览</source>
        <translation>Görüntü dondurulmuşken mod değiştirilemez. Önce canlı önizlemeyi sürdürün.</translation>
    </message>
    <message>
        <source>无法获取当前帧</source>
        <translation>Geçerli kare alınamıyor</translation>
    </message>
    <message>
        <source>设备未初始化</source>
        <translation>Cihaz başlatılmadı</translation>
    </message>
    <message>
        <source>视图未初始化</source>
        <translation>Görünüm başlatılmadı</translation>
    </message>
    <message>
        <source>截图合成失败</source>
        <translation>Görüntü birleştirilemedi</translation>
    </message>
    <message>
        <source>保存图像失败</source>
        <translation>Görüntü kaydedilemedi</translation>
    </message>
    <message>
        <source>未能裁剪文档，请调整文档位置或改用手动选择</source>
        <translation>Belge kırpılamadı. Konumunu ayarlayın veya elle seçimi kullanın.</translation>
    </message>
    <message>
        <source>正在请求麦克风权限，请稍候</source>
        <translation>Mikrofon erişimi isteniyor, lütfen bekleyin</translation>
    </message>
    <message>
        <source>冻结状态下不可录像，请先恢复实时预览</source>
        <translation>Görüntü dondurulmuşken kayıt yapılamaz. Önce canlı önizlemeyi sürdürün.</translation>
    </message>
    <message>
        <source>无法请求麦克风权限</source>
        <translation>Mikrofon erişimi istenemiyor</translation>
    </message>
    <message>
        <source>麦克风受系统或组织限制</source>
        <translation>Mikrofon sistem veya kuruluş tarafından kısıtlandı</translation>
    </message>
    <message>
        <source>麦克风权限未允许，请在设置的“系统权限”中允许访问</source>
        <translation>Mikrofon erişimine izin verilmedi. Ayarlardaki &quot;Sistem izinleri&quot; bölümünden izin verin.</translation>
    </message>
    <message>
        <source>当前无法使用麦克风</source>
        <translation>Mikrofon şu anda kullanılamıyor</translation>
    </message>
    <message>
        <source>麦克风权限未允许，本次将录制无声视频</source>
        <translation>Mikrofon erişimine izin verilmedi, bu kayıt sessiz olacak</translation>
    </message>
    <message>
        <source>保存图像失败：%1</source>
        <translation>Görüntü kaydedilemedi: %1</translation>
    </message>
    <message>
        <source>照片正在保存，请稍后再拍</source>
        <translation>Fotoğraflar hâlâ kaydediliyor. Lütfen biraz sonra tekrar deneyin</translation>
    </message>
</context>
</TS>
