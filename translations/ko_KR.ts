<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="zh_CN">
<context>
    <name>AppMessageBox</name>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>CameraService</name>
    <message>
        <source>设备 %1</source>
        <translation>장치 %1</translation>
    </message>
</context>
<context>
    <name>ImageProcessingService</name>
    <message>
        <source>正在处理图像...</source>
        <translation>이미지 처리 중...</translation>
    </message>
    <message>
        <source>图像处理完成</source>
        <translation>이미지 처리 완료</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>选择</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>펜</translation>
    </message>
    <message>
        <source>荧光笔</source>
        <translation>형광펜</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>직선</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>화살표</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>사각형</translation>
    </message>
    <message>
        <source>椭圆</source>
        <translation>타원</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>橡皮擦</source>
        <translation>지우개</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>모두 지우기</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>适应画面</source>
        <translation>화면에 맞춤</translation>
    </message>
    <message>
        <source>顺时针旋转90°</source>
        <translation>시계 방향으로 90° 회전</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>사진</translation>
    </message>
    <message>
        <source>录制</source>
        <translation>녹화</translation>
    </message>
    <message>
        <source>文档</source>
        <translation>문서</translation>
    </message>
    <message>
        <source>打开设备诊断</source>
        <translation>장치 진단 열기</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>장치</translation>
    </message>
    <message>
        <source>最近素材</source>
        <translation>최근 자료</translation>
    </message>
    <message>
        <source>批注</source>
        <translation>주석</translation>
    </message>
    <message>
        <source>收起批注面板</source>
        <translation>주석 패널 접기</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>更多颜色</source>
        <translation>더 많은 색상</translation>
    </message>
    <message>
        <source>粗细</source>
        <translation>굵기</translation>
    </message>
    <message>
        <source>线型</source>
        <translation>선 스타일</translation>
    </message>
    <message>
        <source>实线</source>
        <translation>실선</translation>
    </message>
    <message>
        <source>虚线</source>
        <translation>파선</translation>
    </message>
    <message>
        <source>点线</source>
        <translation>점선</translation>
    </message>
    <message>
        <source>旋转90°</source>
        <translation>90° 회전</translation>
    </message>
    <message>
        <source>拍照 (Space)</source>
        <translation>사진 찍기 (Space)</translation>
    </message>
    <message>
        <source>开始/停止录像 (R)</source>
        <translation>녹화 시작/중지 (R)</translation>
    </message>
    <message>
        <source>冻结画面 (F)</source>
        <translation>화면 정지 (F)</translation>
    </message>
    <message>
        <source>录像麦克风</source>
        <translation>녹화 마이크</translation>
    </message>
    <message>
        <source>设备选择</source>
        <translation>장치 선택</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>해상도</translation>
    </message>
    <message>
        <source>更多图像参数</source>
        <translation>추가 이미지 설정</translation>
    </message>
    <message>
        <source>正在扫描...</source>
        <translation>스캔 중...</translation>
    </message>
    <message>
        <source>设备连接成功</source>
        <translation>장치가 연결되었습니다</translation>
    </message>
    <message>
        <source>设备已断开</source>
        <translation>장치 연결이 끊어졌습니다</translation>
    </message>
    <message>
        <source>无法旋转画面，请重试</source>
        <translation>화면을 회전할 수 없습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>照片已保存</source>
        <translation>사진이 저장되었습니다</translation>
    </message>
    <message>
        <source>在文件夹中显示</source>
        <translation>폴더에서 보기</translation>
    </message>
    <message>
        <source>文档已保存</source>
        <translation>문서가 저장되었습니다</translation>
    </message>
    <message>
        <source>录像已保存</source>
        <translation>녹화가 저장되었습니다</translation>
    </message>
    <message>
        <source>冻结状态</source>
        <translation>정지 상태</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>恢复实时预览 (F)</source>
        <translation>실시간 미리보기 재개 (F)</translation>
    </message>
    <message>
        <source>录像将包含麦克风声音</source>
        <translation>녹화에 마이크 소리가 포함됩니다</translation>
    </message>
    <message>
        <source>录像不包含麦克风声音</source>
        <translation>녹화에 마이크 소리가 포함되지 않습니다</translation>
    </message>
    <message>
        <source>选择颜色</source>
        <translation>색상 선택</translation>
    </message>
    <message>
        <source>连接设备后可用</source>
        <translation>장치를 연결하면 사용할 수 있습니다</translation>
    </message>
    <message>
        <source>最近素材 %1</source>
        <translation>최근 자료 %1</translation>
    </message>
    <message>
        <source>录像期间无法旋转画面</source>
        <translation>녹화 중에는 화면을 회전할 수 없습니다</translation>
    </message>
    <message>
        <source>恢复实时预览后可旋转</source>
        <translation>실시간 미리보기를 재개하면 회전할 수 있습니다</translation>
    </message>
    <message>
        <source>正在请求麦克风权限…</source>
        <translation>마이크 권한 요청 중…</translation>
    </message>
    <message>
        <source>正在保存录像</source>
        <translation>녹화 저장 중</translation>
    </message>
    <message>
        <source>停止录像 (R)</source>
        <translation>녹화 중지 (R)</translation>
    </message>
    <message>
        <source>开始录像 (R)</source>
        <translation>녹화 시작 (R)</translation>
    </message>
    <message>
        <source>正在录制系统默认麦克风</source>
        <translation>시스템 기본 마이크를 녹음하는 중</translation>
    </message>
    <message>
        <source>麦克风已停止，本次录像将继续但后续无声</source>
        <translation>마이크가 중지되어 이후 녹화는 소리 없이 계속됩니다</translation>
    </message>
    <message>
        <source>本次录像为无声视频</source>
        <translation>이번 녹화에는 소리가 없습니다</translation>
    </message>
    <message>
        <source>录像将使用系统默认麦克风</source>
        <translation>녹화에 시스템 기본 마이크를 사용합니다</translation>
    </message>
    <message>
        <source>录制开始后不可更改</source>
        <translation>녹화가 시작된 후에는 변경할 수 없습니다</translation>
    </message>
    <message>
        <source>展开批注面板</source>
        <translation>주석 패널 펼치기</translation>
    </message>
    <message>
        <source>操作进行中无法切换模式</source>
        <translation>작업 진행 중에는 모드를 전환할 수 없습니다</translation>
    </message>
    <message>
        <source>收起模式选择</source>
        <translation>모드 선택 닫기</translation>
    </message>
    <message>
        <source>选择拍照、录制或文档模式</source>
        <translation>사진, 녹화 또는 문서 모드 선택</translation>
    </message>
    <message>
        <source>拍摄模式</source>
        <translation>촬영 모드</translation>
    </message>
    <message>
        <source>自动裁剪</source>
        <translation>자동 자르기</translation>
    </message>
    <message>
        <source>手动选择：拖动四角调整文档边界</source>
        <translation>수동 선택: 네 모서리를 끌어 문서 경계를 조정하세요</translation>
    </message>
    <message>
        <source>手动选择</source>
        <translation>수동 선택</translation>
    </message>
    <message>
        <source>停止录像</source>
        <translation>녹화 중지</translation>
    </message>
    <message>
        <source>正在保存...</source>
        <translation>저장 중...</translation>
    </message>
    <message>
        <source>开始录像</source>
        <translation>녹화 시작</translation>
    </message>
    <message>
        <source>扫描文档</source>
        <translation>문서 스캔</translation>
    </message>
    <message>
        <source>扫描文档 (Space)</source>
        <translation>문서 스캔 (Space)</translation>
    </message>
    <message>
        <source>未检测到文档，请调整位置或改用手动选择</source>
        <translation>문서가 감지되지 않았습니다. 위치를 조정하거나 수동 선택을 사용하세요.</translation>
    </message>
    <message>
        <source>新手引导</source>
        <translation>시작 가이드</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>偏好设置</source>
        <translation>환경설정</translation>
    </message>
    <message>
        <source>主题</source>
        <translation>테마</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>시스템 설정 따르기</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>라이트</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>다크</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>日志与诊断</source>
        <translation>로그 및 진단</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>诊断服务不可用</source>
        <translation>진단 서비스를 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>导出日志与诊断</source>
        <translation>로그 및 진단 내보내기</translation>
    </message>
    <message>
        <source>ZIP 文件 (*.zip)</source>
        <translation>ZIP 파일 (*.zip)</translation>
    </message>
    <message>
        <source>诊断信息已导出</source>
        <translation>진단 정보를 내보냈습니다</translation>
    </message>
    <message>
        <source>导出失败，请检查目标路径是否可写</source>
        <translation>내보내기에 실패했습니다. 대상 경로에 쓸 수 있는지 확인하세요.</translation>
    </message>
    <message>
        <source>无法创建诊断信息临时目录</source>
        <translation>진단 정보용 임시 폴더를 만들 수 없습니다</translation>
    </message>
    <message>
        <source>无法收集诊断信息，请查看日志</source>
        <translation>진단 정보를 수집할 수 없습니다. 로그를 확인하세요.</translation>
    </message>
</context>
<context>
    <name>ModalPanel</name>
    <message>
        <source>关闭窗口</source>
        <translation>창 닫기</translation>
    </message>
</context>
<context>
    <name>OutputService</name>
    <message>
        <source>图像或保存路径无效</source>
        <translation>이미지 또는 저장 경로가 잘못되었습니다</translation>
    </message>
    <message>
        <source>无法创建目录: %1</source>
        <translation>폴더를 만들 수 없습니다: %1</translation>
    </message>
    <message>
        <source>保存失败: %1</source>
        <translation>저장 실패: %1</translation>
    </message>
</context>
<context>
    <name>RecordingService</name>
    <message>
        <source>已在录制中</source>
        <translation>이미 녹화 중입니다</translation>
    </message>
    <message>
        <source>正在保存录像</source>
        <translation>녹화 저장 중</translation>
    </message>
    <message>
        <source>录制文件路径为空</source>
        <translation>녹화 파일 경로가 비어 있습니다</translation>
    </message>
    <message>
        <source>无法创建录像目录：%1</source>
        <translation>녹화 폴더를 만들 수 없습니다: %1</translation>
    </message>
    <message>
        <source>无效的视频分辨率: %1x%2</source>
        <translation>잘못된 동영상 해상도: %1x%2</translation>
    </message>
    <message>
        <source>启动录制失败（错误码 %1）</source>
        <translation>녹화를 시작할 수 없습니다(오류 코드 %1)</translation>
    </message>
    <message>
        <source>创建录制器失败</source>
        <translation>녹화기를 만들 수 없습니다</translation>
    </message>
    <message>
        <source>麦克风不可用，本次将录制无声视频</source>
        <translation>마이크를 사용할 수 없어 이번 녹화는 소리 없이 진행됩니다</translation>
    </message>
    <message>
        <source>无法启动系统默认麦克风，本次将继续录制无声视频</source>
        <translation>시스템 기본 마이크를 시작할 수 없어 소리 없이 녹화를 계속합니다</translation>
    </message>
    <message>
        <source>无法生成录像画面</source>
        <translation>녹화 화면을 생성할 수 없습니다</translation>
    </message>
    <message>
        <source>写入录像帧失败（错误码 %1）</source>
        <translation>동영상 프레임을 쓸 수 없습니다(오류 코드 %1)</translation>
    </message>
    <message>
        <source>停止录像失败（错误码 %1）</source>
        <translation>녹화를 중지할 수 없습니다(오류 코드 %1)</translation>
    </message>
    <message>
        <source>录像文件未生成或为空</source>
        <translation>동영상 파일이 생성되지 않았거나 비어 있습니다</translation>
    </message>
    <message>
        <source>麦克风已停止，本次录像将继续但后续无声</source>
        <translation>마이크가 중지되어 이후 녹화는 소리 없이 계속됩니다</translation>
    </message>
    <message>
        <source>录像过程中发生错误（错误码 %1）</source>
        <translation>녹화 중 오류가 발생했습니다(오류 코드 %1)</translation>
    </message>
    <message>
        <source>录像失败</source>
        <translation>녹화 실패</translation>
    </message>
</context>
<context>
    <name>WhiteboardModule</name>
    <message>
        <source>展台</source>
        <translation>실물화상기</translation>
    </message>
    <message>
        <source>实时展示画面，支持批注和录制</source>
        <translation>주석과 녹화를 지원하는 실시간 화면</translation>
    </message>
</context>
<context>
    <name>WhiteboardSettingsPanel</name>
    <message>
        <source>输出效果</source>
        <translation>출력 효과</translation>
    </message>
    <message>
        <source>输出格式</source>
        <translation>출력 형식</translation>
    </message>
    <message>
        <source>录制麦克风</source>
        <translation>마이크 녹음</translation>
    </message>
    <message>
        <source>开启后，录像将包含系统默认麦克风声音</source>
        <translation>켜면 녹화에 시스템 기본 마이크 소리가 포함됩니다</translation>
    </message>
    <message>
        <source>命名方式</source>
        <translation>이름 지정 방식</translation>
    </message>
    <message>
        <source>命名前缀</source>
        <translation>이름 접두사</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>사진</translation>
    </message>
    <message>
        <source>原图</source>
        <translation>원본</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>회색조</translation>
    </message>
    <message>
        <source>黑白(二值化)</source>
        <translation>흑백(이진화)</translation>
    </message>
    <message>
        <source>黑白(去底色)</source>
        <translation>흑백(배경 제거)</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>일련번호</translation>
    </message>
    <message>
        <source>日期时间</source>
        <translation>날짜 및 시간</translation>
    </message>
    <message>
        <source>无后缀</source>
        <translation>접미사 없음</translation>
    </message>
    <message>
        <source>正在保存...</source>
        <translation>저장 중...</translation>
    </message>
    <message>
        <source>停止录制</source>
        <translation>녹화 중지</translation>
    </message>
    <message>
        <source>开始录制</source>
        <translation>녹화 시작</translation>
    </message>
    <message>
        <source>输入前缀</source>
        <translation>접두사 입력</translation>
    </message>
</context>
<context>
    <name>WhiteboardViewModel</name>
    <message>
        <source>冻结状态下不可切换模式，请先恢复实时预览</source>
        <translation>정지 상태에서는 모드를 전환할 수 없습니다. 먼저 실시간 미리보기를 재개하세요.</translation>
    </message>
    <message>
        <source>无法获取当前帧</source>
        <translation>현재 프레임을 가져올 수 없습니다</translation>
    </message>
    <message>
        <source>设备未初始化</source>
        <translation>장치가 초기화되지 않았습니다</translation>
    </message>
    <message>
        <source>视图未初始化</source>
        <translation>보기가 초기화되지 않았습니다</translation>
    </message>
    <message>
        <source>截图合成失败</source>
        <translation>이미지를 합성할 수 없습니다</translation>
    </message>
    <message>
        <source>保存图像失败</source>
        <translation>이미지를 저장할 수 없습니다</translation>
    </message>
    <message>
        <source>未能裁剪文档，请调整文档位置或改用手动选择</source>
        <translation>문서를 자를 수 없습니다. 문서 위치를 조정하거나 수동 선택을 사용하세요.</translation>
    </message>
    <message>
        <source>正在请求麦克风权限，请稍候</source>
        <translation>마이크 권한을 요청하는 중입니다. 잠시 기다려 주세요</translation>
    </message>
    <message>
        <source>冻结状态下不可录像，请先恢复实时预览</source>
        <translation>정지 상태에서는 녹화할 수 없습니다. 먼저 실시간 미리보기를 재개하세요.</translation>
    </message>
    <message>
        <source>无法请求麦克风权限</source>
        <translation>마이크 권한을 요청할 수 없습니다</translation>
    </message>
    <message>
        <source>麦克风受系统或组织限制</source>
        <translation>마이크가 시스템 또는 조직에 의해 제한되어 있습니다</translation>
    </message>
    <message>
        <source>麦克风权限未允许，请在设置的“系统权限”中允许访问</source>
        <translation>마이크 권한이 허용되지 않았습니다. 설정의 &quot;시스템 권한&quot;에서 허용하세요.</translation>
    </message>
    <message>
        <source>当前无法使用麦克风</source>
        <translation>현재 마이크를 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>麦克风权限未允许，本次将录制无声视频</source>
        <translation>마이크 권한이 허용되지 않아 이번 녹화는 소리 없이 진행됩니다</translation>
    </message>
</context>
</TS>
