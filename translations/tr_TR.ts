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
    <name>CameraService</name>
    <message>
        <source>设备 %1</source>
        <translation>Cihaz %1</translation>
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
        <translation>Görünüme sığdır</translation>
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
</context>
<context>
    <name>ModalPanel</name>
    <message>
        <source>关闭窗口</source>
        <translation>Pencereyi kapat</translation>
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
        <source>保存失败: %1</source>
        <translation>Kaydetme başarısız: %1</translation>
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
</context>
</TS>
