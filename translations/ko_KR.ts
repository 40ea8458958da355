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
    <name>Application</name>
    <message>
        <source>设置文件无法备份，已原样保留；设置改存到 %1</source>
        <translation>설정 파일을 백업할 수 없어 그대로 두었습니다. 설정은 %1에 저장됩니다</translation>
    </message>
    <message>
        <source>无法启动</source>
        <translation>시작할 수 없음</translation>
    </message>
    <message>
        <source>ZorviRizadadore 已在运行（进程 %1），但没有响应。请结束该进程后再启动。</source>
        <translation>ZorviRizadadore가 이미 실행 중이지만(프로세스 %1) 응답하지 않습니다. 해당 프로세스를 종료한 후 다시 시작하십시오.</translation>
    </message>
</context>
<context>
    <name>CameraPropertiesDialog</name>
    <message>
        <source>设备属性</source>
        <translation>장치 속성</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>속성</translation>
    </message>
    <message>
        <source>设备已断开，无法继续调节属性</source>
        <translation>장치 연결이 끊어져 속성을 조정할 수 없습니다</translation>
    </message>
    <message>
        <source>此设备不支持对焦距离调节</source>
        <translation>이 장치는 초점 거리 조정을 지원하지 않습니다</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>기본값 복원</translation>
    </message>
    <message>
        <source>关</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>开</source>
        <translation>켬</translation>
    </message>
    <message>
        <source>电量</source>
        <translation>배터리</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>对比度</source>
        <translation>대비</translation>
    </message>
    <message>
        <source>饱和度</source>
        <translation>채도</translation>
    </message>
    <message>
        <source>锐度</source>
        <translation>선명도</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>게인</translation>
    </message>
    <message>
        <source>伽马</source>
        <translation>감마</translation>
    </message>
    <message>
        <source>色调</source>
        <translation>색조</translation>
    </message>
    <message>
        <source>白平衡模式</source>
        <translation>화이트 밸런스 모드</translation>
    </message>
    <message>
        <source>自动白平衡</source>
        <translation>자동 화이트 밸런스</translation>
    </message>
    <message>
        <source>手动白平衡</source>
        <translation>수동 화이트 밸런스</translation>
    </message>
    <message>
        <source>色温</source>
        <translation>색온도</translation>
    </message>
    <message>
        <source>LED 亮度</source>
        <translation>LED 밝기</translation>
    </message>
    <message>
        <source>曝光模式</source>
        <translation>노출 모드</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>手动</source>
        <translation>수동</translation>
    </message>
    <message>
        <source>曝光时间</source>
        <translation>노출 시간</translation>
    </message>
    <message>
        <source>对焦模式</source>
        <translation>초점 모드</translation>
    </message>
    <message>
        <source>自动对焦 (AF)</source>
        <translation>자동 초점 (AF)</translation>
    </message>
    <message>
        <source>手动对焦 (MF)</source>
        <translation>수동 초점 (MF)</translation>
    </message>
    <message>
        <source>对焦距离</source>
        <translation>초점 거리</translation>
    </message>
    <message>
        <source>背光补偿</source>
        <translation>역광 보정</translation>
    </message>
    <message>
        <source>电源频率</source>
        <translation>전원 주파수</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>끄기</translation>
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
        <translation>줌</translation>
    </message>
    <message>
        <source>光圈</source>
        <translation>조리개</translation>
    </message>
    <message>
        <source>水平转动</source>
        <translation>팬</translation>
    </message>
    <message>
        <source>俯仰</source>
        <translation>틸트</translation>
    </message>
    <message>
        <source>翻滚</source>
        <translation>롤</translation>
    </message>
    <message>
        <source>色彩</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>고급</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>장치</translation>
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
    <name>GuideDialog</name>
    <message>
        <source>新手引导</source>
        <translation>시작 가이드</translation>
    </message>
    <message>
        <source>第 %1 / %2 步</source>
        <translation>%1 / %2단계</translation>
    </message>
    <message>
        <source>关闭引导</source>
        <translation>가이드 닫기</translation>
    </message>
    <message>
        <source>跳过</source>
        <translation>건너뛰기</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>开始引导</source>
        <translation>가이드 시작</translation>
    </message>
    <message>
        <source>开始使用</source>
        <translation>시작하기</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>转到第 %1 步：%2</source>
        <translation>%1단계로 이동: %2</translation>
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
    <name>LocalUpdateWindow</name>
    <message>
        <source>检查更新</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>检查中…</source>
        <translation>확인 중…</translation>
    </message>
    <message>
        <source>正在检查更新…</source>
        <translation>업데이트 확인 중…</translation>
    </message>
    <message>
        <source>发现新版</source>
        <translation>새 버전</translation>
    </message>
    <message>
        <source>有可用更新</source>
        <translation>업데이트가 있습니다</translation>
    </message>
    <message>
        <source>下载更新</source>
        <translation>업데이트 다운로드</translation>
    </message>
    <message>
        <source>下载中 %1%</source>
        <translation>다운로드 중 %1%</translation>
    </message>
    <message>
        <source>正在下载更新</source>
        <translation>업데이트 다운로드 중</translation>
    </message>
    <message>
        <source>关闭此窗口后下载仍会继续。</source>
        <translation>이 창을 닫아도 다운로드는 계속됩니다.</translation>
    </message>
    <message>
        <source>待安装</source>
        <translation>설치 대기</translation>
    </message>
    <message>
        <source>更新已就绪</source>
        <translation>업데이트 준비 완료</translation>
    </message>
    <message>
        <source>重启并安装</source>
        <translation>다시 시작하고 설치</translation>
    </message>
    <message>
        <source>安装中…</source>
        <translation>설치 중…</translation>
    </message>
    <message>
        <source>正在重启以安装更新…</source>
        <translation>업데이트를 설치하기 위해 다시 시작하는 중…</translation>
    </message>
    <message>
        <source>已是最新版</source>
        <translation>최신 버전</translation>
    </message>
    <message>
        <source>当前已是最新版本</source>
        <translation>최신 버전을 사용하고 있습니다</translation>
    </message>
    <message>
        <source>重新检查</source>
        <translation>다시 확인</translation>
    </message>
    <message>
        <source>采集正在进行</source>
        <translation>캡처 진행 중</translation>
    </message>
    <message>
        <source>检查失败</source>
        <translation>확인 실패</translation>
    </message>
    <message>
        <source>无法检查更新</source>
        <translation>업데이트를 확인할 수 없습니다</translation>
    </message>
    <message>
        <source>更新失败</source>
        <translation>업데이트 실패</translation>
    </message>
    <message>
        <source>下载或校验失败</source>
        <translation>다운로드 또는 검증 실패</translation>
    </message>
    <message>
        <source>重试</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>已恢复旧版</source>
        <translation>이전 버전 복원됨</translation>
    </message>
    <message>
        <source>已恢复到 %1</source>
        <translation>%1(으)로 복원됨</translation>
    </message>
    <message>
        <source>新版未能启动，已重新打开原版本。</source>
        <translation>새 버전을 시작하지 못해 이전 버전을 다시 열었습니다.</translation>
    </message>
    <message>
        <source>更新完成</source>
        <translation>업데이트 완료</translation>
    </message>
    <message>
        <source>已更新到 %1</source>
        <translation>%1(으)로 업데이트됨</translation>
    </message>
    <message>
        <source>无法连接更新服务，请稍后重试。</source>
        <translation>업데이트 서비스에 연결할 수 없습니다. 잠시 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>更新信息未通过校验，未安装任何更新。</source>
        <translation>업데이트 정보 검증에 실패했습니다. 아무것도 설치되지 않았습니다.</translation>
    </message>
    <message>
        <source>无法写入更新文件，请检查目录权限和可用空间。</source>
        <translation>업데이트 파일을 쓸 수 없습니다. 폴더 권한과 남은 공간을 확인하세요.</translation>
    </message>
    <message>
        <source>下载中断，当前版本未更改。请重试。</source>
        <translation>다운로드가 중단되었습니다. 현재 버전은 변경되지 않았습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>更新文件未通过校验，当前版本未更改。请重新下载。</source>
        <translation>업데이트 파일 검증에 실패했습니다. 현재 버전은 변경되지 않았습니다. 다시 다운로드하세요.</translation>
    </message>
    <message>
        <source>安装程序未能启动。当前版本未更改，请重试。</source>
        <translation>설치 프로그램을 시작하지 못했습니다. 현재 버전은 변경되지 않았습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>请结束正在进行的拍照、扫描或录像，再继续更新。</source>
        <translation>진행 중인 촬영, 스캔 또는 녹화를 마친 후 업데이트를 계속하세요.</translation>
    </message>
    <message>
        <source>更新 ZorviRizadadore</source>
        <translation>ZorviRizadadore 업데이트</translation>
    </message>
    <message>
        <source>当前版本 %1  →  可用版本 %2</source>
        <translation>현재 버전 %1  →  사용 가능한 버전 %2</translation>
    </message>
    <message>
        <source>请将应用放在可写的 ~/Applications/ZorviRizadadore.app 文件夹中，或手动用新版本替换该文件夹。</source>
        <translation>앱을 쓰기 가능한 ~/Applications/ZorviRizadadore.app 폴더에 두거나, 이 폴더를 새 버전으로 직접 바꿔 업데이트하세요.</translation>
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
    <message>
        <source>选择设备、分辨率并调整图像参数</source>
        <translation>장치와 해상도를 선택하고 이미지를 조정하세요</translation>
    </message>
    <message>
        <source>图片目录</source>
        <translation>사진 폴더</translation>
    </message>
    <message>
        <source>视频目录</source>
        <translation>동영상 폴더</translation>
    </message>
    <message>
        <source>正在处理...</source>
        <translation>처리 중...</translation>
    </message>
    <message>
        <source>拍照或录像完成后，素材会显示在这里</source>
        <translation>사진이나 녹화를 마치면 자료가 여기에 표시됩니다</translation>
    </message>
    <message>
        <source>请在录像或权限处理结束后再查看新手引导</source>
        <translation>녹화 또는 권한 처리가 끝난 후 가이드를 확인하세요</translation>
    </message>
    <message>
        <source>认识你的工作台</source>
        <translation>작업 공간 알아보기</translation>
    </message>
    <message>
        <source>每次只看一个小技巧，无需连接设备。随时可以跳过，也能从标题栏重新打开。</source>
        <translation>한 번에 하나씩 짧은 팁을 확인하세요. 장치 연결은 필요 없습니다. 언제든 건너뛸 수 있고 제목 표시줄에서 다시 열 수 있습니다.</translation>
    </message>
    <message>
        <source>正在检测设备</source>
        <translation>장치를 찾는 중</translation>
    </message>
    <message>
        <source>请稍候，正在查找可用的视频展台</source>
        <translation>잠시 기다려 주세요. 사용 가능한 실물화상기를 찾는 중입니다</translation>
    </message>
    <message>
        <source>未检测到设备</source>
        <translation>장치가 감지되지 않았습니다</translation>
    </message>
    <message>
        <source>请连接 Zorvi 视频展台，或检查 USB 连接</source>
        <translation>Zorvi 실물화상기를 연결하거나 USB 연결을 확인하세요</translation>
    </message>
    <message>
        <source>设备连接已中断</source>
        <translation>장치 연결이 끊어졌습니다</translation>
    </message>
    <message>
        <source>重新连接设备后将自动恢复实时预览</source>
        <translation>장치를 다시 연결하면 실시간 미리보기가 자동으로 재개됩니다</translation>
    </message>
    <message>
        <source>无法启动预览</source>
        <translation>미리보기를 시작할 수 없습니다</translation>
    </message>
    <message>
        <source>请重新选择设备或分辨率；若仍失败，请重新连接 USB</source>
        <translation>장치나 해상도를 다시 선택하세요. 그래도 실패하면 USB를 다시 연결하세요</translation>
    </message>
    <message>
        <source>需要摄像头访问权限</source>
        <translation>카메라 액세스 권한이 필요합니다</translation>
    </message>
    <message>
        <source>摄像头访问受到系统限制</source>
        <translation>카메라 액세스가 시스템에 의해 제한되어 있습니다</translation>
    </message>
    <message>
        <source>请在“设置 → 常规 → 系统权限”中查看摄像头权限；也可以打开设备诊断获取帮助。</source>
        <translation>&quot;설정 → 일반 → 시스템 권한&quot;에서 카메라 권한을 확인하거나 장치 진단을 열어 도움을 받으세요.</translation>
    </message>
    <message>
        <source>设置无法写入文件，重启后更改将丢失</source>
        <translation>설정을 파일에 쓸 수 없어 다시 시작하면 변경 사항이 사라집니다</translation>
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
    <name>OnboardingContent</name>
    <message>
        <source>连接与选择设备</source>
        <translation>장치 연결 및 선택</translation>
    </message>
    <message>
        <source>点击左上角设备入口，选择设备或分辨率。没有画面时，先检查 USB 连接。</source>
        <translation>왼쪽 위의 장치 버튼을 클릭해 장치나 해상도를 선택하세요. 화면이 없으면 먼저 USB 연결을 확인하세요.</translation>
    </message>
    <message>
        <source>拿起画笔</source>
        <translation>펜 들기</translation>
    </message>
    <message>
        <source>拍照或录制时，选择右侧画笔，在画面上拖动书写。直线、箭头和形状也在这里。</source>
        <translation>사진 또는 녹화 모드에서 오른쪽의 펜을 선택하고 화면 위를 드래그해 쓰세요. 직선, 화살표, 도형도 여기에 있습니다.</translation>
    </message>
    <message>
        <source>调整笔迹</source>
        <translation>필기 조정</translation>
    </message>
    <message>
        <source>色块选颜色，滑杆调粗细，下方切换线型。只影响接下来画的笔迹。</source>
        <translation>색상 칩으로 색을, 슬라이더로 굵기를 고르고 아래에서 선 스타일을 바꾸세요. 다음에 그리는 필기에만 적용됩니다.</translation>
    </message>
    <message>
        <source>擦除与撤销</source>
        <translation>지우기와 실행 취소</translation>
    </message>
    <message>
        <source>橡皮擦只擦经过的部分。擦错了点“撤销”；“清空”会移除全部批注。</source>
        <translation>지우개는 지나간 부분만 지웁니다. 잘못 지웠다면 &quot;실행 취소&quot;를, &quot;모두 지우기&quot;는 모든 주석을 삭제합니다.</translation>
    </message>
    <message>
        <source>查看画面细节</source>
        <translation>화면 세부 보기</translation>
    </message>
    <message>
        <source>“放大”立即生效；放大后用鼠标中键拖动画面。“适应画面”恢复全图，旋转按钮调整方向。</source>
        <translation>&quot;확대&quot;는 바로 적용됩니다. 확대한 뒤에는 마우스 가운데 버튼으로 화면을 드래그하세요. &quot;화면에 맞춤&quot;은 전체 화면으로 되돌리고, 회전 버튼으로 방향을 바꿉니다.</translation>
    </message>
    <message>
        <source>拍照与冻结</source>
        <translation>사진과 화면 정지</translation>
    </message>
    <message>
        <source>底部箭头切换模式。拍照旁的雪花可冻结画面，再点恢复；切换模式前先恢复实时预览。</source>
        <translation>아래쪽 화살표로 모드를 바꿉니다. 사진 버튼 옆의 눈송이로 화면을 정지하고 다시 누르면 재개됩니다. 모드를 바꾸기 전에 실시간 미리보기를 재개하세요.</translation>
    </message>
    <message>
        <source>录像与声音</source>
        <translation>녹화와 소리</translation>
    </message>
    <message>
        <source>切到录制，点击开始，再点停止。需要声音，先开启麦克风；停止后等待保存完成。</source>
        <translation>녹화로 전환해 시작을 누르고 다시 눌러 중지하세요. 소리가 필요하면 먼저 마이크를 켜고, 중지한 뒤 저장이 끝날 때까지 기다리세요.</translation>
    </message>
    <message>
        <source>扫描一张文档</source>
        <translation>문서 스캔하기</translation>
    </message>
    <message>
        <source>切到文档，默认自动裁剪；识别不准就手动拖四角，再点“扫描文档”。保存为单张图片。</source>
        <translation>문서로 전환하면 기본적으로 자동으로 자릅니다. 인식이 정확하지 않으면 네 모서리를 직접 드래그한 뒤 &quot;문서 스캔&quot;을 누르세요. 한 장의 이미지로 저장됩니다.</translation>
    </message>
    <message>
        <source>找到照片和录像</source>
        <translation>사진과 녹화 찾기</translation>
    </message>
    <message>
        <source>左下角查看最近 6 项图片或录像。更早的文件，从照片目录或录像目录打开。</source>
        <translation>왼쪽 아래에서 최근 6개의 사진이나 녹화를 볼 수 있습니다. 이전 파일은 사진 폴더나 녹화 폴더에서 여세요.</translation>
    </message>
    <message>
        <source>设置与帮助</source>
        <translation>설정과 도움말</translation>
    </message>
    <message>
        <source>无画面？到设置查看可用的权限入口，或打开设备诊断。想重看，点击设置左侧的引导按钮。</source>
        <translation>화면이 없나요? 설정에서 권한 항목을 확인하거나 장치 진단을 여세요. 가이드를 다시 보려면 설정 왼쪽의 가이드 버튼을 클릭하세요.</translation>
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
        <source>磁盘已满</source>
        <translation>디스크가 가득 찼습니다</translation>
    </message>
    <message>
        <source>没有写入权限</source>
        <translation>쓰기 권한이 없습니다</translation>
    </message>
    <message>
        <source>磁盘为只读</source>
        <translation>디스크가 읽기 전용입니다</translation>
    </message>
    <message>
        <source>文件名过长</source>
        <translation>파일 이름이 너무 깁니다</translation>
    </message>
    <message>
        <source>保存文件夹不存在</source>
        <translation>저장 폴더가 없습니다</translation>
    </message>
    <message>
        <source>写入文件时出错</source>
        <translation>파일을 쓰는 중 오류가 발생했습니다</translation>
    </message>
    <message>
        <source>无法编码图像</source>
        <translation>이미지를 인코딩할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>选择...</source>
        <translation>선택...</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>열기</translation>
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
        <translation>스페이스</translation>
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
    <message>
        <source>%1。已录制的部分已保存：%2</source>
        <translation>%1. 지금까지 녹화된 부분이 저장되었습니다: %2</translation>
    </message>
    <message>
        <source>磁盘已满，录像已停止</source>
        <translation>디스크가 가득 차서 녹화가 중지되었습니다</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>与当前预览分辨率一致</source>
        <translation>현재 미리보기 해상도와 동일</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>常规</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>사진</translation>
    </message>
    <message>
        <source>录像</source>
        <translation>녹화</translation>
    </message>
    <message>
        <source>快捷键</source>
        <translation>단축키</translation>
    </message>
    <message>
        <source>设备诊断</source>
        <translation>장치 진단</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>시스템 설정 따르기</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>언어</translation>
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
        <source>主题</source>
        <translation>테마</translation>
    </message>
    <message>
        <source>系统权限</source>
        <translation>시스템 권한</translation>
    </message>
    <message>
        <source>选择拍照保存位置</source>
        <translation>사진 저장 위치 선택</translation>
    </message>
    <message>
        <source>保存位置</source>
        <translation>저장 위치</translation>
    </message>
    <message>
        <source>格式</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>画面 + 批注</source>
        <translation>화면 + 주석</translation>
    </message>
    <message>
        <source>仅原始画面</source>
        <translation>원본 화면만</translation>
    </message>
    <message>
        <source>批注输出</source>
        <translation>주석 출력</translation>
    </message>
    <message>
        <source>输出尺寸</source>
        <translation>출력 크기</translation>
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
        <source>仅前缀</source>
        <translation>접두사만</translation>
    </message>
    <message>
        <source>命名方式</source>
        <translation>이름 지정 방식</translation>
    </message>
    <message>
        <source>文件名前缀</source>
        <translation>파일 이름 접두사</translation>
    </message>
    <message>
        <source>拍照时播放快门声音</source>
        <translation>사진 촬영 시 셔터 소리 재생</translation>
    </message>
    <message>
        <source>提示音</source>
        <translation>알림음</translation>
    </message>
    <message>
        <source>选择录像保存位置</source>
        <translation>녹화 저장 위치 선택</translation>
    </message>
    <message>
        <source>包含动态批注</source>
        <translation>실시간 주석 포함</translation>
    </message>
    <message>
        <source>批注</source>
        <translation>주석</translation>
    </message>
    <message>
        <source>录制麦克风声音</source>
        <translation>마이크 소리 녹음</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>마이크</translation>
    </message>
    <message>
        <source>使用系统默认麦克风；录制开始后不可更改</source>
        <translation>시스템 기본 마이크를 사용합니다. 녹화가 시작된 후에는 변경할 수 없습니다</translation>
    </message>
    <message>
        <source>冻结 / 恢复</source>
        <translation>정지 / 재개</translation>
    </message>
    <message>
        <source>开始 / 停止录像</source>
        <translation>녹화 시작 / 중지</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>펜</translation>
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
        <source>关闭浮层</source>
        <translation>팝업 닫기</translation>
    </message>
    <message>
        <source>用于检查当前系统环境和已连接的视频设备。设备接入或移除后会自动更新。</source>
        <translation>현재 시스템 환경과 연결된 비디오 장치를 확인합니다. 장치를 연결하거나 제거하면 자동으로 업데이트됩니다.</translation>
    </message>
    <message>
        <source>系统摘要</source>
        <translation>시스템 요약</translation>
    </message>
    <message>
        <source>本机连接设备</source>
        <translation>이 컴퓨터에 연결된 장치</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>장치</translation>
    </message>
    <message>
        <source>识别结果</source>
        <translation>인식 결과</translation>
    </message>
    <message>
        <source>连接方式</source>
        <translation>연결 방식</translation>
    </message>
    <message>
        <source>复制设备信息</source>
        <translation>장치 정보 복사</translation>
    </message>
    <message>
        <source>导出诊断包</source>
        <translation>진단 패키지 내보내기</translation>
    </message>
    <message>
        <source>© Zorvi。保留所有权利。</source>
        <translation>© Zorvi. 모든 권리 보유.</translation>
    </message>
    <message>
        <source>摄像头</source>
        <translation>카메라</translation>
    </message>
    <message>
        <source>未知权限</source>
        <translation>알 수 없는 권한</translation>
    </message>
    <message>
        <source>用于实时预览、拍照和录像</source>
        <translation>실시간 미리보기, 사진, 녹화에 사용</translation>
    </message>
    <message>
        <source>仅在录制声音时使用</source>
        <translation>소리를 녹음할 때만 사용</translation>
    </message>
    <message>
        <source>已允许</source>
        <translation>허용됨</translation>
    </message>
    <message>
        <source>尚未请求</source>
        <translation>요청 안 함</translation>
    </message>
    <message>
        <source>未允许</source>
        <translation>허용 안 됨</translation>
    </message>
    <message>
        <source>受系统或组织限制</source>
        <translation>시스템 또는 조직에 의해 제한됨</translation>
    </message>
    <message>
        <source>由系统管理</source>
        <translation>시스템에서 관리</translation>
    </message>
    <message>
        <source>无法确定</source>
        <translation>확인할 수 없음</translation>
    </message>
    <message>
        <source>请求访问</source>
        <translation>액세스 요청</translation>
    </message>
    <message>
        <source>打开系统设置</source>
        <translation>시스템 설정 열기</translation>
    </message>
    <message>
        <source>正在请求…</source>
        <translation>요청 중…</translation>
    </message>
    <message>
        <source>无法请求系统权限</source>
        <translation>시스템 권한을 요청할 수 없습니다</translation>
    </message>
    <message>
        <source>无法打开系统权限设置</source>
        <translation>시스템 권한 설정을 열 수 없습니다</translation>
    </message>
    <message>
        <source>麦克风受系统或组织限制</source>
        <translation>마이크가 시스템 또는 조직에 의해 제한되어 있습니다</translation>
    </message>
    <message>
        <source>麦克风权限未允许，已保持关闭</source>
        <translation>마이크 권한이 허용되지 않아 꺼진 상태로 유지됩니다</translation>
    </message>
    <message>
        <source>无法请求麦克风权限</source>
        <translation>마이크 권한을 요청할 수 없습니다</translation>
    </message>
    <message>
        <source>麦克风权限未允许，请在“系统权限”中允许访问</source>
        <translation>마이크 권한이 허용되지 않았습니다. &quot;시스템 권한&quot;에서 허용하세요.</translation>
    </message>
    <message>
        <source>当前无法使用麦克风</source>
        <translation>현재 마이크를 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>应用：%1</source>
        <translation>애플리케이션: %1</translation>
    </message>
    <message>
        <source>操作系统：%1</source>
        <translation>운영 체제: %1</translation>
    </message>
    <message>
        <source>内核：%1</source>
        <translation>커널: %1</translation>
    </message>
    <message>
        <source>架构：%1</source>
        <translation>아키텍처: %1</translation>
    </message>
    <message>
        <source>QXSDK：%1</source>
        <translation>QXSDK: %1</translation>
    </message>
    <message>
        <source>%1权限：%2</source>
        <translation>%1 권한: %2</translation>
    </message>
    <message>
        <source>诊断接口不可用</source>
        <translation>진단 인터페이스를 사용할 수 없음</translation>
    </message>
    <message>
        <source>未检测到连接设备</source>
        <translation>연결된 장치가 감지되지 않았습니다</translation>
    </message>
    <message>
        <source>显示 %1 个，共 %2 个</source>
        <translation>%2개 중 %1개 표시</translation>
    </message>
    <message>
        <source>共 %1 个</source>
        <translation>총 %1개</translation>
    </message>
    <message>
        <source>受支持</source>
        <translation>지원됨</translation>
    </message>
    <message>
        <source>已检测，暂不支持</source>
        <translation>감지됨, 아직 지원되지 않음</translation>
    </message>
    <message>
        <source>已检测，无法读取 VID/PID</source>
        <translation>감지됨, VID/PID를 읽을 수 없음</translation>
    </message>
    <message>
        <source>其他视频设备</source>
        <translation>기타 비디오 장치</translation>
    </message>
    <message>
        <source>USB（已确认）</source>
        <translation>USB(확인됨)</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>未命名设备</source>
        <translation>이름 없는 장치</translation>
    </message>
    <message>
        <source>不可用</source>
        <translation>사용할 수 없음</translation>
    </message>
    <message>
        <source>设备信息已复制</source>
        <translation>장치 정보가 복사되었습니다</translation>
    </message>
</context>
<context>
    <name>StartupRecovery</name>
    <message>
        <source>无法启动</source>
        <translation>시작할 수 없음</translation>
    </message>
    <message>
        <source>上次软件更新未能完成，且无法自动恢复。请删除文件 %1 后再打开程序。</source>
        <translation>마지막 소프트웨어 업데이트가 완료되지 않았으며 자동으로 복구할 수 없습니다. 파일 %1을(를) 삭제한 후 프로그램을 다시 여십시오.</translation>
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
    <message>
        <source>保存图像失败：%1</source>
        <translation>이미지를 저장할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>照片正在保存，请稍后再拍</source>
        <translation>사진을 저장하는 중입니다. 잠시 후 다시 촬영하세요</translation>
    </message>
</context>
</TS>
