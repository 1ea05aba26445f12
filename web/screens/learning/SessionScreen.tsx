import { router, useNavigation } from 'expo-router';
import { useEffect, useState } from 'react';
import { ActivityIndicator, StyleSheet, Text, View } from 'react-native';
import { StatusBar } from 'expo-status-bar';

import { OwnDirection } from '@/components/OwnDirection';
import { AppButton } from '@/components/AppButton';
import { useFocusBackToOpener } from '@/components/a11y/useFocusBackToOpener';
import { ConfirmDialog } from '@/components/Dialogs';
import { Screen } from '@/components/Screen';
import { useAuth } from '@/providers/AuthProvider';
import { useTheme } from '@/theme/ThemeProvider';
import { fonts } from '@/theme/tokens';
import {
  AudioCard,
  CompletionCard,
  DescriptionCard,
  FileCard,
  HeaderCard,
  OfflineBlock,
  ResourcePicker,
  UnavailableCard,
} from './SessionCards';
import { PdfFullScreen, SessionPdfCard } from './SessionPdfCard';
import { SessionVideoPlayer } from './SessionVideoPlayer';
import { offersOfflineBlock, sessionResourceKind } from './sessionRules';
import { useSessionPlayer } from './useSessionPlayer';
import { ZoomableImageViewer } from './ZoomableImageViewer';

const NO_COURSE = 'شناسه دوره برای نمایش جلسه لازم است.';

type Props = { sessionId: number | null; courseId: number | null; hasSessionParam: boolean };

function goBack() {
  if (router.canGoBack()) router.back();
  else router.replace('/(tabs)/my-courses');
}

function MessageWithBack({ text }: { text: string }) {
  const { colors } = useTheme();
  return (
    <Screen>
      <View style={styles.message}>
        <Text style={[styles.messageText, { color: colors.danger }]} testID="session-error">
          <OwnDirection>{text}</OwnDirection>
        </Text>
        <AppButton title="بازگشت" onPress={goBack} />
      </View>
    </Screen>
  );
}

function Spinner() {
  const { colors } = useTheme();
  return (
    <View style={[styles.spinner, { backgroundColor: colors.background }]} testID="session-loading">
      <ActivityIndicator color={colors.primary} size="large" accessibilityLabel="در حال دریافت جلسه" />
    </View>
  );
}

export function SessionScreen({ sessionId, courseId, hasSessionParam }: Props) {
  const { user } = useAuth();
  const navigation = useNavigation();
  const player = useSessionPlayer(user, courseId, sessionId);
  const [confirming, setConfirming] = useState<{ resourceId: number; key: string; uri: string } | null>(null);

  const { session, current, pdfFullScreen, pdfSource } = player;
  const fullScreenOn = pdfFullScreen && !!pdfSource && sessionResourceKind(current?.resource_type) === 'pdf';

  useEffect(() => {
    navigation.setOptions({ headerShown: !fullScreenOn });
  }, [navigation, fullScreenOn]);
  useEffect(() => () => navigation.setOptions({ headerShown: true }), [navigation]);
  const fullScreenButton = useFocusBackToOpener<View>(fullScreenOn);

  // Ids are whole numbers in digits only; anything else asks for nothing. Without a session
  // id or a user (the cached one counts) nothing is asked and the spinner stays.
  if (courseId === null || (hasSessionParam && sessionId === null)) return <MessageWithBack text={NO_COURSE} />;
  if (sessionId === null || !user) return <Spinner />;
  if (player.loadError) return <MessageWithBack text={player.loadError} />;
  if (!session) return <Spinner />;

  if (fullScreenOn && pdfSource) {
    return (
      <>
        <StatusBar hidden />
        <PdfFullScreen source={pdfSource} onExit={() => player.setPdfFullScreen(false)} />
      </>
    );
  }

  const kind = sessionResourceKind(current?.resource_type);
  const anyBusy = player.downloadingId !== null || player.deletingId !== null;
  const storedEntry = player.storedEntry;
  const description = typeof session.description === 'string' ? session.description.trim() : '';

  let content = null;
  if (current) {
    if (kind === 'video') {
      content = (
        <SessionVideoPlayer
          key={current.id}
          resource={current}
          storedUri={storedEntry?.uri ?? null}
          onStart={() => player.recordView(current)}
        />
      );
    } else if (kind === 'audio' && player.playableSource) {
      content = (
        <AudioCard
          source={player.playableSource}
          title={current.title || session.title}
          onPress={() => player.recordView(current)}
        />
      );
    } else if (kind === 'image' && player.playableSource) {
      content = <ZoomableImageViewer uri={player.playableSource} title={current.title} />;
    } else if (kind === 'pdf') {
      content = (
        <SessionPdfCard
          source={pdfSource}
          waiting={player.lookupPending || player.lookupRunning}
          onFullScreen={() => player.setPdfFullScreen(true)}
          fullScreenButtonRef={fullScreenButton}
        />
      );
    } else if (kind !== 'audio' && kind !== 'image') {
      content = (
        <FileCard
          resource={current}
          kind={kind}
          sessionTitle={session.title}
          address={player.fileDownloadAddress}
          downloading={player.downloadingId === current.id}
          anyDownload={player.downloadingId !== null}
          error={player.offlineError}
          setError={player.setOfflineError}
          markDownloading={player.claimDownload}
          onSaved={() => player.recordView(current)}
        />
      );
    }
    if (!content) content = <UnavailableCard note={typeof current.availability_note === 'string' ? current.availability_note : ''} />;
  }

  const blocks = (
    <>
      <HeaderCard resource={current} title={session.title} completed={player.completed} resourceCount={player.resources.length} />
      <ResourcePicker resources={player.resources} currentId={current?.id ?? null} onSelect={player.selectResource} />
      {user && current && offersOfflineBlock(current) ? (
        <OfflineBlock
          hasStored={!!storedEntry}
          offlineAddress={player.offlineAddress}
          downloading={player.downloadingId === current.id}
          deleting={player.deletingId === current.id}
          anyBusy={anyBusy}
          progress={player.progress}
          error={kind === 'archive' || kind === 'other' ? '' : player.offlineError}
          onDownload={player.downloadForOffline}
          onDelete={() => {
            if (!storedEntry || !player.currentKey || anyBusy) return;
            setConfirming({ resourceId: current.id, key: player.currentKey, uri: storedEntry.uri });
          }}
        />
      ) : null}
    </>
  );

  const dialog = (
    <ConfirmDialog
      visible={!!confirming}
      title="حذف فایل دانلودشده"
      message="نسخه ذخیرهشده این فایل از دستگاه حذف میشود. برای استفاده آفلاین باید دوباره دانلودش کنید."
      cancelLabel="انصراف"
      confirmLabel="حذف فایل"
      onCancel={() => setConfirming(null)}
      onConfirm={() => {
        const target = confirming;
        setConfirming(null);
        if (target) void player.deleteStored(target.resourceId, target.key, target.uri);
      }}
    />
  );

  // The PDF card takes the height the other blocks leave; where that is less than its own
  // minimum (a small window, many resources), the screen scrolls so every block stays in reach.
  if (kind === 'pdf') {
    return (
      <Screen fillHeight>
        <View style={styles.fillColumn}>
          {blocks}
          {content}
          <DescriptionCard description={description} />
          <CompletionCard completed={player.completed} resources={player.resources} />
        </View>
        {dialog}
      </Screen>
    );
  }

  return (
    <Screen>
      <View style={styles.column}>
        {blocks}
        {content}
        <DescriptionCard description={description} />
        <CompletionCard completed={player.completed} resources={player.resources} />
      </View>
      {dialog}
    </Screen>
  );
}

const styles = StyleSheet.create({
  column: { padding: 16, gap: 14 },
  fillColumn: { flex: 1, padding: 16, gap: 12 },
  spinner: { flex: 1, alignItems: 'center', justifyContent: 'center' },
  message: { flex: 1, alignItems: 'center', justifyContent: 'center', gap: 16, padding: 24 },
  messageText: { fontFamily: fonts.regular, fontSize: 14, textAlign: 'center', writingDirection: 'rtl' },
});
