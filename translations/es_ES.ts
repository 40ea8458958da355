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
        <translation>Procesando imagen...</translation>
    </message>
    <message>
        <source>图像处理完成</source>
        <translation>Procesamiento de imagen completado</translation>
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
        <translation>Borrar todo</translation>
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
        <translation>Ajustar a la vista</translation>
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
</context>
<context>
    <name>ModalPanel</name>
    <message>
        <source>关闭窗口</source>
        <translation>Cerrar ventana</translation>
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
        <source>保存失败: %1</source>
        <translation>Error al guardar: %1</translation>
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
</context>
</TS>
