<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>AppMessageBox</name>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>设置文件无法备份，已原样保留；设置改存到 %1</source>
        <translation>No se pudo hacer una copia del archivo de ajustes; se deja tal cual y los ajustes se guardan en %1</translation>
    </message>
    <message>
        <source>无法启动</source>
        <translation>No se puede iniciar</translation>
    </message>
    <message>
        <source>ZorviRizadadore 已在运行（进程 %1），但没有响应。请结束该进程后再启动。</source>
        <translation>ZorviRizadadore ya se está ejecutando (proceso %1) pero no responde. Finalice ese proceso y vuelva a iniciarlo.</translation>
    </message>
</context>
<context>
    <name>CameraPropertiesDialog</name>
    <message>
        <source>设备属性</source>
        <translation>Propiedades del dispositivo</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>设备已断开，无法继续调节属性</source>
        <translation>Dispositivo desconectado; no se pueden ajustar sus propiedades</translation>
    </message>
    <message>
        <source>此设备不支持对焦距离调节</source>
        <translation>Este dispositivo no admite el ajuste de la distancia de enfoque</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Restablecer valores predeterminados</translation>
    </message>
    <message>
        <source>关</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>开</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>电量</source>
        <translation>Batería</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>Entendido</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>对比度</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>饱和度</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>锐度</source>
        <translation>Nitidez</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Ganancia</translation>
    </message>
    <message>
        <source>伽马</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>色调</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>白平衡模式</source>
        <translation>Modo de balance de blancos</translation>
    </message>
    <message>
        <source>自动白平衡</source>
        <translation>Balance de blancos automático</translation>
    </message>
    <message>
        <source>手动白平衡</source>
        <translation>Balance de blancos manual</translation>
    </message>
    <message>
        <source>色温</source>
        <translation>Temperatura de color</translation>
    </message>
    <message>
        <source>LED 亮度</source>
        <translation>Brillo del LED</translation>
    </message>
    <message>
        <source>曝光模式</source>
        <translation>Modo de exposición</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>手动</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>曝光时间</source>
        <translation>Tiempo de exposición</translation>
    </message>
    <message>
        <source>对焦模式</source>
        <translation>Modo de enfoque</translation>
    </message>
    <message>
        <source>自动对焦 (AF)</source>
        <translation>Enfoque automático (AF)</translation>
    </message>
    <message>
        <source>手动对焦 (MF)</source>
        <translation>Enfoque manual (MF)</translation>
    </message>
    <message>
        <source>对焦距离</source>
        <translation>Distancia de enfoque</translation>
    </message>
    <message>
        <source>背光补偿</source>
        <translation>Compensación de contraluz</translation>
    </message>
    <message>
        <source>电源频率</source>
        <translation>Frecuencia de la red eléctrica</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Desactivado</translation>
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
        <translation>Giro horizontal</translation>
    </message>
    <message>
        <source>俯仰</source>
        <translation>Inclinación</translation>
    </message>
    <message>
        <source>翻滚</source>
        <translation>Rotación</translation>
    </message>
    <message>
        <source>色彩</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Avanzado</translation>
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
        <translation>Guía de inicio</translation>
    </message>
    <message>
        <source>第 %1 / %2 步</source>
        <translation>Paso %1 de %2</translation>
    </message>
    <message>
        <source>关闭引导</source>
        <translation>Cerrar la guía</translation>
    </message>
    <message>
        <source>跳过</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>开始引导</source>
        <translation>Iniciar la guía</translation>
    </message>
    <message>
        <source>开始使用</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>转到第 %1 步：%2</source>
        <translation>Ir al paso %1: %2</translation>
    </message>
</context>
<context>
    <name>ImageProcessingService</name>
    <message>
        <source>正在处理图像...</source>
        <translation>Procesando imagen...</translation>
    </message>
    <message>
        <source>图像处理完成</source>
        <translation>Procesamiento de imagen completado</translation>
    </message>
</context>
<context>
    <name>LocalUpdateWindow</name>
    <message>
        <source>检查更新</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>检查中…</source>
        <translation>Buscando…</translation>
    </message>
    <message>
        <source>正在检查更新…</source>
        <translation>Buscando actualizaciones…</translation>
    </message>
    <message>
        <source>发现新版</source>
        <translation>Nueva versión</translation>
    </message>
    <message>
        <source>有可用更新</source>
        <translation>Hay una actualización disponible</translation>
    </message>
    <message>
        <source>下载更新</source>
        <translation>Descargar actualización</translation>
    </message>
    <message>
        <source>下载中 %1%</source>
        <translation>Descargando %1%</translation>
    </message>
    <message>
        <source>正在下载更新</source>
        <translation>Descargando la actualización</translation>
    </message>
    <message>
        <source>关闭此窗口后下载仍会继续。</source>
        <translation>La descarga continúa aunque cierre esta ventana.</translation>
    </message>
    <message>
        <source>待安装</source>
        <translation>Listo para instalar</translation>
    </message>
    <message>
        <source>更新已就绪</source>
        <translation>La actualización está lista</translation>
    </message>
    <message>
        <source>重启并安装</source>
        <translation>Reiniciar e instalar</translation>
    </message>
    <message>
        <source>安装中…</source>
        <translation>Instalando…</translation>
    </message>
    <message>
        <source>正在重启以安装更新…</source>
        <translation>Reiniciando para instalar la actualización…</translation>
    </message>
    <message>
        <source>已是最新版</source>
        <translation>Actualizado</translation>
    </message>
    <message>
        <source>当前已是最新版本</source>
        <translation>Ya tiene la versión más reciente</translation>
    </message>
    <message>
        <source>重新检查</source>
        <translation>Volver a buscar</translation>
    </message>
    <message>
        <source>采集正在进行</source>
        <translation>Captura en curso</translation>
    </message>
    <message>
        <source>检查失败</source>
        <translation>Error al buscar</translation>
    </message>
    <message>
        <source>无法检查更新</source>
        <translation>No se pudieron buscar actualizaciones</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>Error de actualización</translation>
    </message>
    <message>
        <source>下载或校验失败</source>
        <translation>Error en la descarga o la verificación</translation>
    </message>
    <message>
        <source>重试</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>已恢复旧版</source>
        <translation>Versión anterior restaurada</translation>
    </message>
    <message>
        <source>已恢复到 %1</source>
        <translation>Restaurada la versión %1</translation>
    </message>
    <message>
        <source>新版未能启动，已重新打开原版本。</source>
        <translation>La nueva versión no se inició; se ha vuelto a abrir la versión anterior.</translation>
    </message>
    <message>
        <source>更新完成</source>
        <translation>Actualización completada</translation>
    </message>
    <message>
        <source>已更新到 %1</source>
        <translation>Actualizado a la versión %1</translation>
    </message>
    <message>
        <source>无法连接更新服务，请稍后重试。</source>
        <translation>No se puede conectar con el servicio de actualizaciones. Inténtelo más tarde.</translation>
    </message>
    <message>
        <source>更新信息未通过校验，未安装任何更新。</source>
        <translation>La información de la actualización no superó la verificación. No se ha instalado nada.</translation>
    </message>
    <message>
        <source>无法写入更新文件，请检查目录权限和可用空间。</source>
        <translation>No se pueden escribir los archivos de la actualización. Compruebe los permisos de la carpeta y el espacio libre.</translation>
    </message>
    <message>
        <source>下载中断，当前版本未更改。请重试。</source>
        <translation>La descarga se interrumpió; la versión actual no ha cambiado. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>更新文件未通过校验，当前版本未更改。请重新下载。</source>
        <translation>El archivo de la actualización no superó la verificación; la versión actual no ha cambiado. Vuelva a descargarlo.</translation>
    </message>
    <message>
        <source>安装程序未能启动。当前版本未更改，请重试。</source>
        <translation>No se pudo iniciar el instalador. La versión actual no ha cambiado; inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>请结束正在进行的拍照、扫描或录像，再继续更新。</source>
        <translation>Termine la foto, el escaneo o la grabación en curso y luego continúe con la actualización.</translation>
    </message>
    <message>
        <source>更新 ZorviRizadadore</source>
        <translation>Actualizar ZorviRizadadore</translation>
    </message>
    <message>
        <source>当前版本 %1  →  可用版本 %2</source>
        <translation>Versión actual %1  →  versión disponible %2</translation>
    </message>
    <message>
        <source>请将应用放在可写的 ~/Applications/ZorviRizadadore.app 文件夹中，或手动用新版本替换该文件夹。</source>
        <translation>Coloque la aplicación en la carpeta con permiso de escritura ~/Applications/ZorviRizadadore.app o actualícela a mano sustituyendo esa carpeta por la nueva versión.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>选择</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Lápiz</translation>
    </message>
    <message>
        <source>荧光笔</source>
        <translation>Resaltador</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Flecha</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>椭圆</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>橡皮擦</source>
        <translation>Borrador</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>适应画面</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>顺时针旋转90°</source>
        <translation>Girar 90° en sentido horario</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>录制</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>文档</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>打开设备诊断</source>
        <translation>Abrir diagnóstico del dispositivo</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>最近素材</source>
        <translation>Materiales recientes</translation>
    </message>
    <message>
        <source>批注</source>
        <translation>Anotar</translation>
    </message>
    <message>
        <source>收起批注面板</source>
        <translation>Contraer el panel de anotaciones</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>更多颜色</source>
        <translation>Más colores</translation>
    </message>
    <message>
        <source>粗细</source>
        <translation>Grosor</translation>
    </message>
    <message>
        <source>线型</source>
        <translation>Estilo de línea</translation>
    </message>
    <message>
        <source>实线</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>虚线</source>
        <translation>Discontinua</translation>
    </message>
    <message>
        <source>点线</source>
        <translation>Punteada</translation>
    </message>
    <message>
        <source>旋转90°</source>
        <translation>Girar 90°</translation>
    </message>
    <message>
        <source>拍照 (Space)</source>
        <translation>Tomar foto (Space)</translation>
    </message>
    <message>
        <source>开始/停止录像 (R)</source>
        <translation>Iniciar/detener grabación (R)</translation>
    </message>
    <message>
        <source>冻结画面 (F)</source>
        <translation>Congelar imagen (F)</translation>
    </message>
    <message>
        <source>录像麦克风</source>
        <translation>Micrófono de grabación</translation>
    </message>
    <message>
        <source>设备选择</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>更多图像参数</source>
        <translation>Más ajustes de imagen</translation>
    </message>
    <message>
        <source>正在扫描...</source>
        <translation>Escaneando...</translation>
    </message>
    <message>
        <source>设备连接成功</source>
        <translation>Dispositivo conectado</translation>
    </message>
    <message>
        <source>设备已断开</source>
        <translation>Dispositivo desconectado</translation>
    </message>
    <message>
        <source>无法旋转画面，请重试</source>
        <translation>No se puede girar la imagen. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>照片已保存</source>
        <translation>Foto guardada</translation>
    </message>
    <message>
        <source>在文件夹中显示</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message>
        <source>文档已保存</source>
        <translation>Documento guardado</translation>
    </message>
    <message>
        <source>录像已保存</source>
        <translation>Grabación guardada</translation>
    </message>
    <message>
        <source>冻结状态</source>
        <translation>Imagen congelada</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>恢复实时预览 (F)</source>
        <translation>Reanudar vista previa en vivo (F)</translation>
    </message>
    <message>
        <source>录像将包含麦克风声音</source>
        <translation>Las grabaciones incluirán el sonido del micrófono</translation>
    </message>
    <message>
        <source>录像不包含麦克风声音</source>
        <translation>Las grabaciones no incluirán el sonido del micrófono</translation>
    </message>
    <message>
        <source>选择颜色</source>
        <translation>Elegir un color</translation>
    </message>
    <message>
        <source>连接设备后可用</source>
        <translation>Disponible al conectar un dispositivo</translation>
    </message>
    <message>
        <source>最近素材 %1</source>
        <translation>Materiales recientes %1</translation>
    </message>
    <message>
        <source>录像期间无法旋转画面</source>
        <translation>No se puede girar la imagen durante la grabación</translation>
    </message>
    <message>
        <source>恢复实时预览后可旋转</source>
        <translation>Puede girar tras reanudar la vista previa en vivo</translation>
    </message>
    <message>
        <source>正在请求麦克风权限…</source>
        <translation>Solicitando acceso al micrófono…</translation>
    </message>
    <message>
        <source>正在保存录像</source>
        <translation>Guardando la grabación</translation>
    </message>
    <message>
        <source>停止录像 (R)</source>
        <translation>Detener grabación (R)</translation>
    </message>
    <message>
        <source>开始录像 (R)</source>
        <translation>Iniciar grabación (R)</translation>
    </message>
    <message>
        <source>正在录制系统默认麦克风</source>
        <translation>Grabando el micrófono predeterminado del sistema</translation>
    </message>
    <message>
        <source>麦克风已停止，本次录像将继续但后续无声</source>
        <translation>El micrófono se detuvo; la grabación continúa sin sonido</translation>
    </message>
    <message>
        <source>本次录像为无声视频</source>
        <translation>Esta grabación no tiene sonido</translation>
    </message>
    <message>
        <source>录像将使用系统默认麦克风</source>
        <translation>Las grabaciones usarán el micrófono predeterminado del sistema</translation>
    </message>
    <message>
        <source>录制开始后不可更改</source>
        <translation>No se puede cambiar una vez iniciada la grabación</translation>
    </message>
    <message>
        <source>展开批注面板</source>
        <translation>Expandir el panel de anotaciones</translation>
    </message>
    <message>
        <source>操作进行中无法切换模式</source>
        <translation>No se puede cambiar de modo durante una operación</translation>
    </message>
    <message>
        <source>收起模式选择</source>
        <translation>Cerrar la selección de modo</translation>
    </message>
    <message>
        <source>选择拍照、录制或文档模式</source>
        <translation>Elegir modo foto, grabación o documento</translation>
    </message>
    <message>
        <source>拍摄模式</source>
        <translation>Modo de captura</translation>
    </message>
    <message>
        <source>自动裁剪</source>
        <translation>Recorte automático</translation>
    </message>
    <message>
        <source>手动选择：拖动四角调整文档边界</source>
        <translation>Selección manual: arrastre las cuatro esquinas a los bordes del documento</translation>
    </message>
    <message>
        <source>手动选择</source>
        <translation>Selección manual</translation>
    </message>
    <message>
        <source>停止录像</source>
        <translation>Detener grabación</translation>
    </message>
    <message>
        <source>正在保存...</source>
        <translation>Guardando...</translation>
    </message>
    <message>
        <source>开始录像</source>
        <translation>Iniciar grabación</translation>
    </message>
    <message>
        <source>扫描文档</source>
        <translation>Escanear documento</translation>
    </message>
    <message>
        <source>扫描文档 (Space)</source>
        <translation>Escanear documento (Space)</translation>
    </message>
    <message>
        <source>未检测到文档，请调整位置或改用手动选择</source>
        <translation>No se detecta ningún documento. Ajuste la posición o use la selección manual.</translation>
    </message>
    <message>
        <source>新手引导</source>
        <translation>Guía de inicio</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>偏好设置</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>主题</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>Según el sistema</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>日志与诊断</source>
        <translation>Registros y diagnóstico</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>诊断服务不可用</source>
        <translation>El servicio de diagnóstico no está disponible</translation>
    </message>
    <message>
        <source>导出日志与诊断</source>
        <translation>Exportar registros y diagnóstico</translation>
    </message>
    <message>
        <source>ZIP 文件 (*.zip)</source>
        <translation>Archivos ZIP (*.zip)</translation>
    </message>
    <message>
        <source>诊断信息已导出</source>
        <translation>Diagnóstico exportado</translation>
    </message>
    <message>
        <source>导出失败，请检查目标路径是否可写</source>
        <translation>Error al exportar. Compruebe que la carpeta de destino admite escritura.</translation>
    </message>
    <message>
        <source>无法创建诊断信息临时目录</source>
        <translation>No se puede crear una carpeta temporal para el diagnóstico</translation>
    </message>
    <message>
        <source>无法收集诊断信息，请查看日志</source>
        <translation>No se puede recopilar el diagnóstico. Consulte los registros.</translation>
    </message>
    <message>
        <source>选择设备、分辨率并调整图像参数</source>
        <translation>Elija el dispositivo y la resolución y ajuste la imagen</translation>
    </message>
    <message>
        <source>图片目录</source>
        <translation>Carpeta de imágenes</translation>
    </message>
    <message>
        <source>视频目录</source>
        <translation>Carpeta de vídeos</translation>
    </message>
    <message>
        <source>正在处理...</source>
        <translation>Procesando...</translation>
    </message>
    <message>
        <source>拍照或录像完成后，素材会显示在这里</source>
        <translation>Las fotos y grabaciones aparecen aquí al terminarlas</translation>
    </message>
    <message>
        <source>请在录像或权限处理结束后再查看新手引导</source>
        <translation>Abra la guía cuando termine la grabación o la solicitud de permiso</translation>
    </message>
    <message>
        <source>认识你的工作台</source>
        <translation>Conozca su espacio de trabajo</translation>
    </message>
    <message>
        <source>每次只看一个小技巧，无需连接设备。随时可以跳过，也能从标题栏重新打开。</source>
        <translation>Un consejo breve cada vez, sin necesidad de dispositivo. Puede omitirla cuando quiera y volver a abrirla desde la barra de título.</translation>
    </message>
    <message>
        <source>正在检测设备</source>
        <translation>Buscando dispositivos</translation>
    </message>
    <message>
        <source>请稍候，正在查找可用的视频展台</source>
        <translation>Espere, buscando una cámara de documentos disponible</translation>
    </message>
    <message>
        <source>未检测到设备</source>
        <translation>No se detecta ningún dispositivo</translation>
    </message>
    <message>
        <source>请连接 Zorvi 视频展台，或检查 USB 连接</source>
        <translation>Conecte una cámara de documentos Zorvi o compruebe la conexión USB</translation>
    </message>
    <message>
        <source>设备连接已中断</source>
        <translation>Se perdió la conexión con el dispositivo</translation>
    </message>
    <message>
        <source>重新连接设备后将自动恢复实时预览</source>
        <translation>La vista previa en vivo se reanuda al volver a conectar el dispositivo</translation>
    </message>
    <message>
        <source>无法启动预览</source>
        <translation>No se puede iniciar la vista previa</translation>
    </message>
    <message>
        <source>请重新选择设备或分辨率；若仍失败，请重新连接 USB</source>
        <translation>Vuelva a elegir el dispositivo o la resolución; si sigue fallando, reconecte el USB</translation>
    </message>
    <message>
        <source>需要摄像头访问权限</source>
        <translation>Se necesita acceso a la cámara</translation>
    </message>
    <message>
        <source>摄像头访问受到系统限制</source>
        <translation>El acceso a la cámara está restringido por el sistema</translation>
    </message>
    <message>
        <source>请在“设置 → 常规 → 系统权限”中查看摄像头权限；也可以打开设备诊断获取帮助。</source>
        <translation>Revise el permiso de la cámara en «Configuración → General → Permisos del sistema» o abra el diagnóstico del dispositivo.</translation>
    </message>
    <message>
        <source>设置无法写入文件，重启后更改将丢失</source>
        <translation>No se puede escribir la configuración en el archivo; los cambios se perderán al reiniciar</translation>
    </message>
</context>
<context>
    <name>ModalPanel</name>
    <message>
        <source>关闭窗口</source>
        <translation>Cerrar ventana</translation>
    </message>
</context>
<context>
    <name>OnboardingContent</name>
    <message>
        <source>连接与选择设备</source>
        <translation>Conectar y elegir un dispositivo</translation>
    </message>
    <message>
        <source>点击左上角设备入口，选择设备或分辨率。没有画面时，先检查 USB 连接。</source>
        <translation>Haga clic en el acceso al dispositivo, arriba a la izquierda, para elegir dispositivo o resolución. ¿Sin imagen? Compruebe primero la conexión USB.</translation>
    </message>
    <message>
        <source>拿起画笔</source>
        <translation>Tome el lápiz</translation>
    </message>
    <message>
        <source>拍照或录制时，选择右侧画笔，在画面上拖动书写。直线、箭头和形状也在这里。</source>
        <translation>En modo foto o grabación, elija el lápiz a la derecha y arrastre sobre la imagen para escribir. Las líneas, flechas y formas también están aquí.</translation>
    </message>
    <message>
        <source>调整笔迹</source>
        <translation>Ajustar el trazo</translation>
    </message>
    <message>
        <source>色块选颜色，滑杆调粗细，下方切换线型。只影响接下来画的笔迹。</source>
        <translation>Elija el color en las muestras, el grosor con el control deslizante y cambie el estilo de línea debajo. Solo afecta a lo que dibuje a continuación.</translation>
    </message>
    <message>
        <source>擦除与撤销</source>
        <translation>Borrar y deshacer</translation>
    </message>
    <message>
        <source>橡皮擦只擦经过的部分。擦错了点“撤销”；“清空”会移除全部批注。</source>
        <translation>El borrador solo elimina por donde pasa. ¿Ha borrado de más? Pulse «Deshacer»; «Borrar» elimina todas las anotaciones.</translation>
    </message>
    <message>
        <source>查看画面细节</source>
        <translation>Ver los detalles</translation>
    </message>
    <message>
        <source>“放大”立即生效；放大后用鼠标中键拖动画面。“适应画面”恢复全图，旋转按钮调整方向。</source>
        <translation>«Acercar» se aplica al instante; después, arrastre la imagen con el botón central del ratón. «Ajustar» muestra de nuevo toda la imagen y el botón de giro cambia la orientación.</translation>
    </message>
    <message>
        <source>拍照与冻结</source>
        <translation>Fotos y congelación</translation>
    </message>
    <message>
        <source>底部箭头切换模式。拍照旁的雪花可冻结画面，再点恢复；切换模式前先恢复实时预览。</source>
        <translation>La flecha inferior cambia de modo. El copo de nieve junto al botón de foto congela la imagen; pulse de nuevo para reanudar. Reanude la vista previa en vivo antes de cambiar de modo.</translation>
    </message>
    <message>
        <source>录像与声音</source>
        <translation>Grabación y sonido</translation>
    </message>
    <message>
        <source>切到录制，点击开始，再点停止。需要声音，先开启麦克风；停止后等待保存完成。</source>
        <translation>Cambie a grabación, pulse iniciar y luego detener. Para el sonido, active antes el micrófono; tras detener, espere a que termine el guardado.</translation>
    </message>
    <message>
        <source>扫描一张文档</source>
        <translation>Escanear un documento</translation>
    </message>
    <message>
        <source>切到文档，默认自动裁剪；识别不准就手动拖四角，再点“扫描文档”。保存为单张图片。</source>
        <translation>Cambie a documento; por defecto el recorte es automático. Si la detección no es exacta, arrastre a mano las cuatro esquinas y pulse «Escanear documento». Se guarda como una sola imagen.</translation>
    </message>
    <message>
        <source>找到照片和录像</source>
        <translation>Encontrar fotos y grabaciones</translation>
    </message>
    <message>
        <source>左下角查看最近 6 项图片或录像。更早的文件，从照片目录或录像目录打开。</source>
        <translation>Abajo a la izquierda verá las 6 imágenes o grabaciones más recientes. Abra los archivos anteriores desde la carpeta de fotos o de grabaciones.</translation>
    </message>
    <message>
        <source>设置与帮助</source>
        <translation>Configuración y ayuda</translation>
    </message>
    <message>
        <source>无画面？到设置查看可用的权限入口，或打开设备诊断。想重看，点击设置左侧的引导按钮。</source>
        <translation>¿Sin imagen? Revise los permisos en la configuración o abra el diagnóstico del dispositivo. Para volver a ver la guía, haga clic en el botón a la izquierda de la configuración.</translation>
    </message>
</context>
<context>
    <name>OutputService</name>
    <message>
        <source>图像或保存路径无效</source>
        <translation>Imagen o ruta de guardado no válida</translation>
    </message>
    <message>
        <source>无法创建目录: %1</source>
        <translation>No se puede crear la carpeta: %1</translation>
    </message>
    <message>
        <source>磁盘已满</source>
        <translation>Disco lleno</translation>
    </message>
    <message>
        <source>没有写入权限</source>
        <translation>Sin permiso de escritura</translation>
    </message>
    <message>
        <source>磁盘为只读</source>
        <translation>El disco es de solo lectura</translation>
    </message>
    <message>
        <source>文件名过长</source>
        <translation>Nombre de archivo demasiado largo</translation>
    </message>
    <message>
        <source>保存文件夹不存在</source>
        <translation>La carpeta de guardado no existe</translation>
    </message>
    <message>
        <source>写入文件时出错</source>
        <translation>Error al escribir el archivo</translation>
    </message>
    <message>
        <source>无法编码图像</source>
        <translation>No se puede codificar la imagen</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>选择...</source>
        <translation>Elegir...</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Abrir</translation>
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
        <translation>Mayús</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
</context>
<context>
    <name>RecordingService</name>
    <message>
        <source>已在录制中</source>
        <translation>Ya se está grabando</translation>
    </message>
    <message>
        <source>正在保存录像</source>
        <translation>Guardando la grabación</translation>
    </message>
    <message>
        <source>录制文件路径为空</source>
        <translation>La ruta del archivo de grabación está vacía</translation>
    </message>
    <message>
        <source>无法创建录像目录：%1</source>
        <translation>No se puede crear la carpeta de grabaciones: %1</translation>
    </message>
    <message>
        <source>无效的视频分辨率: %1x%2</source>
        <translation>Resolución de vídeo no válida: %1x%2</translation>
    </message>
    <message>
        <source>启动录制失败（错误码 %1）</source>
        <translation>No se pudo iniciar la grabación (código de error %1)</translation>
    </message>
    <message>
        <source>创建录制器失败</source>
        <translation>No se pudo crear el grabador</translation>
    </message>
    <message>
        <source>麦克风不可用，本次将录制无声视频</source>
        <translation>Micrófono no disponible; esta grabación no tendrá sonido</translation>
    </message>
    <message>
        <source>无法启动系统默认麦克风，本次将继续录制无声视频</source>
        <translation>No se puede iniciar el micrófono predeterminado del sistema; la grabación continúa sin sonido</translation>
    </message>
    <message>
        <source>无法生成录像画面</source>
        <translation>No se puede generar la imagen de la grabación</translation>
    </message>
    <message>
        <source>写入录像帧失败（错误码 %1）</source>
        <translation>No se pudo escribir un fotograma de vídeo (código de error %1)</translation>
    </message>
    <message>
        <source>停止录像失败（错误码 %1）</source>
        <translation>No se pudo detener la grabación (código de error %1)</translation>
    </message>
    <message>
        <source>录像文件未生成或为空</source>
        <translation>El archivo de vídeo no se creó o está vacío</translation>
    </message>
    <message>
        <source>麦克风已停止，本次录像将继续但后续无声</source>
        <translation>El micrófono se detuvo; la grabación continúa sin sonido</translation>
    </message>
    <message>
        <source>录像过程中发生错误（错误码 %1）</source>
        <translation>Se produjo un error durante la grabación (código de error %1)</translation>
    </message>
    <message>
        <source>录像失败</source>
        <translation>La grabación falló</translation>
    </message>
    <message>
        <source>%1。已录制的部分已保存：%2</source>
        <translation>%1. Lo grabado hasta ahora se ha guardado: %2</translation>
    </message>
    <message>
        <source>磁盘已满，录像已停止</source>
        <translation>El disco está lleno; la grabación se ha detenido</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>与当前预览分辨率一致</source>
        <translation>Igual que la resolución de vista previa actual</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>常规</source>
        <translation>General</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>录像</source>
        <translation>Grabación</translation>
    </message>
    <message>
        <source>快捷键</source>
        <translation>Atajos</translation>
    </message>
    <message>
        <source>设备诊断</source>
        <translation>Diagnóstico del dispositivo</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>Según el sistema</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>主题</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>系统权限</source>
        <translation>Permisos del sistema</translation>
    </message>
    <message>
        <source>选择拍照保存位置</source>
        <translation>Elegir dónde guardar las fotos</translation>
    </message>
    <message>
        <source>保存位置</source>
        <translation>Ubicación de guardado</translation>
    </message>
    <message>
        <source>格式</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>画面 + 批注</source>
        <translation>Imagen + anotaciones</translation>
    </message>
    <message>
        <source>仅原始画面</source>
        <translation>Solo imagen original</translation>
    </message>
    <message>
        <source>批注输出</source>
        <translation>Salida de anotaciones</translation>
    </message>
    <message>
        <source>输出尺寸</source>
        <translation>Tamaño de salida</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>日期时间</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>仅前缀</source>
        <translation>Solo prefijo</translation>
    </message>
    <message>
        <source>命名方式</source>
        <translation>Nomenclatura</translation>
    </message>
    <message>
        <source>文件名前缀</source>
        <translation>Prefijo del nombre de archivo</translation>
    </message>
    <message>
        <source>拍照时播放快门声音</source>
        <translation>Reproducir sonido de obturador al tomar fotos</translation>
    </message>
    <message>
        <source>提示音</source>
        <translation>Sonidos</translation>
    </message>
    <message>
        <source>选择录像保存位置</source>
        <translation>Elegir dónde guardar las grabaciones</translation>
    </message>
    <message>
        <source>包含动态批注</source>
        <translation>Incluir anotaciones en vivo</translation>
    </message>
    <message>
        <source>批注</source>
        <translation>Anotaciones</translation>
    </message>
    <message>
        <source>录制麦克风声音</source>
        <translation>Grabar el sonido del micrófono</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>使用系统默认麦克风；录制开始后不可更改</source>
        <translation>Usa el micrófono predeterminado del sistema; no se puede cambiar una vez iniciada la grabación</translation>
    </message>
    <message>
        <source>冻结 / 恢复</source>
        <translation>Congelar / reanudar</translation>
    </message>
    <message>
        <source>开始 / 停止录像</source>
        <translation>Iniciar / detener grabación</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Lápiz</translation>
    </message>
    <message>
        <source>橡皮擦</source>
        <translation>Borrador</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>关闭浮层</source>
        <translation>Cerrar paneles flotantes</translation>
    </message>
    <message>
        <source>用于检查当前系统环境和已连接的视频设备。设备接入或移除后会自动更新。</source>
        <translation>Comprueba el sistema y los dispositivos de vídeo conectados. Se actualiza automáticamente al conectar o quitar un dispositivo.</translation>
    </message>
    <message>
        <source>系统摘要</source>
        <translation>Resumen del sistema</translation>
    </message>
    <message>
        <source>本机连接设备</source>
        <translation>Dispositivos conectados a este equipo</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>识别结果</source>
        <translation>Reconocimiento</translation>
    </message>
    <message>
        <source>连接方式</source>
        <translation>Conexión</translation>
    </message>
    <message>
        <source>复制设备信息</source>
        <translation>Copiar información del dispositivo</translation>
    </message>
    <message>
        <source>导出诊断包</source>
        <translation>Exportar paquete de diagnóstico</translation>
    </message>
    <message>
        <source>© Zorvi。保留所有权利。</source>
        <translation>© Zorvi. Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>摄像头</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>未知权限</source>
        <translation>Permiso desconocido</translation>
    </message>
    <message>
        <source>用于实时预览、拍照和录像</source>
        <translation>Para la vista previa en vivo, fotos y grabaciones</translation>
    </message>
    <message>
        <source>仅在录制声音时使用</source>
        <translation>Solo se usa al grabar sonido</translation>
    </message>
    <message>
        <source>已允许</source>
        <translation>Permitido</translation>
    </message>
    <message>
        <source>尚未请求</source>
        <translation>No solicitado</translation>
    </message>
    <message>
        <source>未允许</source>
        <translation>No permitido</translation>
    </message>
    <message>
        <source>受系统或组织限制</source>
        <translation>Restringido por el sistema o la organización</translation>
    </message>
    <message>
        <source>由系统管理</source>
        <translation>Gestionado por el sistema</translation>
    </message>
    <message>
        <source>无法确定</source>
        <translation>No determinado</translation>
    </message>
    <message>
        <source>请求访问</source>
        <translation>Solicitar acceso</translation>
    </message>
    <message>
        <source>打开系统设置</source>
        <translation>Abrir configuración del sistema</translation>
    </message>
    <message>
        <source>正在请求…</source>
        <translation>Solicitando…</translation>
    </message>
    <message>
        <source>无法请求系统权限</source>
        <translation>No se puede solicitar el permiso del sistema</translation>
    </message>
    <message>
        <source>无法打开系统权限设置</source>
        <translation>No se puede abrir la configuración de permisos del sistema</translation>
    </message>
    <message>
        <source>麦克风受系统或组织限制</source>
        <translation>El micrófono está restringido por el sistema o su organización</translation>
    </message>
    <message>
        <source>麦克风权限未允许，已保持关闭</source>
        <translation>El acceso al micrófono no está permitido; sigue desactivado</translation>
    </message>
    <message>
        <source>无法请求麦克风权限</source>
        <translation>No se puede solicitar acceso al micrófono</translation>
    </message>
    <message>
        <source>麦克风权限未允许，请在“系统权限”中允许访问</source>
        <translation>El acceso al micrófono no está permitido. Permítalo en «Permisos del sistema».</translation>
    </message>
    <message>
        <source>当前无法使用麦克风</source>
        <translation>El micrófono no se puede usar en este momento</translation>
    </message>
    <message>
        <source>应用：%1</source>
        <translation>Aplicación: %1</translation>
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
        <translation>Arquitectura: %1</translation>
    </message>
    <message>
        <source>QXSDK：%1</source>
        <translation>QXSDK: %1</translation>
    </message>
    <message>
        <source>%1权限：%2</source>
        <translation>Permiso de %1: %2</translation>
    </message>
    <message>
        <source>诊断接口不可用</source>
        <translation>Interfaz de diagnóstico no disponible</translation>
    </message>
    <message>
        <source>未检测到连接设备</source>
        <translation>No se detecta ningún dispositivo conectado</translation>
    </message>
    <message>
        <source>显示 %1 个，共 %2 个</source>
        <translation>Mostrando %1 de %2</translation>
    </message>
    <message>
        <source>共 %1 个</source>
        <translation>%1 en total</translation>
    </message>
    <message>
        <source>受支持</source>
        <translation>Compatible</translation>
    </message>
    <message>
        <source>已检测，暂不支持</source>
        <translation>Detectado, aún no compatible</translation>
    </message>
    <message>
        <source>已检测，无法读取 VID/PID</source>
        <translation>Detectado, VID/PID ilegible</translation>
    </message>
    <message>
        <source>其他视频设备</source>
        <translation>Otro dispositivo de vídeo</translation>
    </message>
    <message>
        <source>USB（已确认）</source>
        <translation>USB (confirmado)</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Otro</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>未命名设备</source>
        <translation>Dispositivo sin nombre</translation>
    </message>
    <message>
        <source>不可用</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>设备信息已复制</source>
        <translation>Información del dispositivo copiada</translation>
    </message>
</context>
<context>
    <name>StartupRecovery</name>
    <message>
        <source>无法启动</source>
        <translation>No se puede iniciar</translation>
    </message>
    <message>
        <source>上次软件更新未能完成，且无法自动恢复。请删除文件 %1 后再打开程序。</source>
        <translation>La última actualización del software no se completó y no se puede recuperar automáticamente. Elimine el archivo %1 y vuelva a abrir el programa.</translation>
    </message>
</context>
<context>
    <name>WhiteboardModule</name>
    <message>
        <source>展台</source>
        <translation>Cámara de documentos</translation>
    </message>
    <message>
        <source>实时展示画面，支持批注和录制</source>
        <translation>Imagen en vivo con anotaciones y grabación</translation>
    </message>
</context>
<context>
    <name>WhiteboardSettingsPanel</name>
    <message>
        <source>输出效果</source>
        <translation>Efecto de salida</translation>
    </message>
    <message>
        <source>输出格式</source>
        <translation>Formato de salida</translation>
    </message>
    <message>
        <source>录制麦克风</source>
        <translation>Grabar micrófono</translation>
    </message>
    <message>
        <source>开启后，录像将包含系统默认麦克风声音</source>
        <translation>Si se activa, las grabaciones incluyen el sonido del micrófono predeterminado</translation>
    </message>
    <message>
        <source>命名方式</source>
        <translation>Nomenclatura</translation>
    </message>
    <message>
        <source>命名前缀</source>
        <translation>Prefijo del nombre</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>原图</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>Escala de grises</translation>
    </message>
    <message>
        <source>黑白(二值化)</source>
        <translation>Blanco y negro (umbral)</translation>
    </message>
    <message>
        <source>黑白(去底色)</source>
        <translation>Blanco y negro (fondo limpio)</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>日期时间</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>无后缀</source>
        <translation>Sin sufijo</translation>
    </message>
    <message>
        <source>正在保存...</source>
        <translation>Guardando...</translation>
    </message>
    <message>
        <source>停止录制</source>
        <translation>Detener grabación</translation>
    </message>
    <message>
        <source>开始录制</source>
        <translation>Iniciar grabación</translation>
    </message>
    <message>
        <source>输入前缀</source>
        <translation>Introduzca un prefijo</translation>
    </message>
</context>
<context>
    <name>WhiteboardViewModel</name>
    <message>
        <source>冻结状态下不可切换模式，请先恢复实时预览</source>
        <translation>Imagen congelada: no se puede cambiar de modo. Reanude primero la vista previa en vivo.</translation>
    </message>
    <message>
        <source>无法获取当前帧</source>
        <translation>No se puede obtener el fotograma actual</translation>
    </message>
    <message>
        <source>设备未初始化</source>
        <translation>Dispositivo no inicializado</translation>
    </message>
    <message>
        <source>视图未初始化</source>
        <translation>Vista no inicializada</translation>
    </message>
    <message>
        <source>截图合成失败</source>
        <translation>No se pudo componer la imagen</translation>
    </message>
    <message>
        <source>保存图像失败</source>
        <translation>No se pudo guardar la imagen</translation>
    </message>
    <message>
        <source>未能裁剪文档，请调整文档位置或改用手动选择</source>
        <translation>No se pudo recortar el documento. Ajuste su posición o use la selección manual.</translation>
    </message>
    <message>
        <source>正在请求麦克风权限，请稍候</source>
        <translation>Solicitando acceso al micrófono, espere</translation>
    </message>
    <message>
        <source>冻结状态下不可录像，请先恢复实时预览</source>
        <translation>Imagen congelada: no se puede grabar. Reanude primero la vista previa en vivo.</translation>
    </message>
    <message>
        <source>无法请求麦克风权限</source>
        <translation>No se puede solicitar acceso al micrófono</translation>
    </message>
    <message>
        <source>麦克风受系统或组织限制</source>
        <translation>El micrófono está restringido por el sistema o su organización</translation>
    </message>
    <message>
        <source>麦克风权限未允许，请在设置的“系统权限”中允许访问</source>
        <translation>El acceso al micrófono no está permitido. Permítalo en «Permisos del sistema» en la configuración.</translation>
    </message>
    <message>
        <source>当前无法使用麦克风</source>
        <translation>El micrófono no se puede usar en este momento</translation>
    </message>
    <message>
        <source>麦克风权限未允许，本次将录制无声视频</source>
        <translation>El acceso al micrófono no está permitido; esta grabación no tendrá sonido</translation>
    </message>
    <message>
        <source>保存图像失败：%1</source>
        <translation>No se pudo guardar la imagen: %1</translation>
    </message>
    <message>
        <source>照片正在保存，请稍后再拍</source>
        <translation>Las fotos aún se están guardando. Vuelve a intentarlo en un momento</translation>
    </message>
</context>
</TS>
