import axios from 'axios';
import { useCallback, useEffect, useMemo, useRef, useState } from 'react';

import { useAudio } from '@/providers/AudioProvider';
import type { User } from '@/services/auth';
import { api, apiError } from '@/services/api';
import { getSession, recordSessionResourceView } from '@/services/courses';
import { env } from '@/services/env';
import { resolveMediaUrl } from '@/services/media';
import {
  deleteOfflineFile,
  downloadOfflineFile,
  getOfflineFile,
  getOfflineSession,
  saveOfflineSession,
  type OfflineFileEntry,
} from '@/services/offlineMedia';
import type { SessionDetail, SessionResource } from '@/services/sessionRecords';
import { getAccessToken } from '@/services/tokenStore';
import { offlineKeyOfUri, releaseOfflineUri, rememberOfflineUri } from './offlineUris';
import {
  fileKeyOf,
  hasResourceList,
  isOnApiOrigin,
  offlineDownloadPath,
  orderedSessionResources,
  sessionResourceKind,
  viewKeyOf,
  withViewRecorded,
} from './sessionRules';

export const SESSION_TEXTS = {
  loadFailed: 'دریافت جلسه ممکن نشد.',
  downloadFailed: 'دانلود انجام نشد؛ اتصال اینترنت و فضای دستگاه را بررسی کنید.',
  deleteFailed: 'حذف فایل دانلودشده انجام نشد. دوباره تلاش کنید.',
} as const;

type StoredEntry = { key: string; entry: OfflineFileEntry };

function detailOf(error: unknown): string {
  if (!axios.isAxiosError(error)) return '';
  const data = error.response?.data as { detail?: unknown } | undefined;
  return data && typeof data === 'object' && typeof data.detail === 'string' ? data.detail.trim() : '';
}

function isSessionRecord(value: unknown): value is SessionDetail {
  return !!value && typeof value === 'object' && !Array.isArray(value);
}

// The record is filed under the ids the screen asked for, whatever the reply says.
function normalised(reply: SessionDetail, sessionId: number): SessionDetail {
  return { ...reply, id: sessionId, title: typeof reply.title === 'string' ? reply.title : '' };
}

export function useSessionPlayer(user: User | null, courseId: number | null, sessionId: number | null) {
  const { track, closeAudio } = useAudio();
  const userId = user && typeof user.id === 'number' ? user.id : null;

  const [session, setSession] = useState<SessionDetail | null>(null);
  const [loadError, setLoadError] = useState('');
  const [selectedId, setSelectedId] = useState<number | null>(null);
  const [pdfFullScreen, setPdfFullScreen] = useState(false);
  const [downloadingId, setDownloadingId] = useState<number | null>(null);
  const [deletingId, setDeletingId] = useState<number | null>(null);
  const [progress, setProgress] = useState(0);
  const [offlineError, setOfflineError] = useState('');
  const [stored, setStored] = useState<StoredEntry | null>(null);
  const [lookupRunning, setLookupRunning] = useState(false);
  const [lookupKey, setLookupKey] = useState<string | null>(null);
  const [completed, setCompleted] = useState(false);

  const viewKeys = useRef(new Set<string>());
  const busy = useRef({ download: false, delete: false });
  const trackUri = useRef<string | null>(null);
  trackUri.current = track?.uri ?? null;
  const mounted = useRef(true);
  useEffect(() => {
    mounted.current = true;
    return () => {
      mounted.current = false;
    };
  }, []);

  const resources = useMemo(() => (session ? orderedSessionResources(session) : []), [session]);
  const current = resources.find((r) => r.id === selectedId) ?? resources[0] ?? null;
  const currentKey =
    userId !== null && courseId !== null && sessionId !== null && current
      ? fileKeyOf(userId, courseId, sessionId, current.id)
      : null;
  const currentKeyRef = useRef(currentKey);
  currentKeyRef.current = currentKey;
  const routeRef = useRef({ courseId, sessionId, userId });
  routeRef.current = { courseId, sessionId, userId };

  // ---- loading ------------------------------------------------------------------
  useEffect(() => {
    setSession(null);
    setLoadError('');
    setSelectedId(null);
    setCompleted(false);
    setPdfFullScreen(false);
    setOfflineError('');
    viewKeys.current = new Set();
    if (courseId === null || sessionId === null || userId === null) return;
    const controller = new AbortController();
    const show = (record: SessionDetail) => {
      setSession(record);
      setCompleted(record.is_completed === true);
      setSelectedId(orderedSessionResources(record)[0]?.id ?? null);
    };
    (async () => {
      try {
        const reply = await getSession<SessionDetail>(sessionId, courseId, controller.signal);
        if (controller.signal.aborted) return;
        if (!isSessionRecord(reply)) throw new Error('SESSION_REPLY_INVALID');
        const record = normalised(reply, sessionId);
        show(record);
        saveOfflineSession(userId, courseId, record).catch(() => undefined);
      } catch (error) {
        if (controller.signal.aborted) return;
        // Without any reply (no connection, a time-out) the stored copy stands in.
        if (axios.isAxiosError(error) && !error.response) {
          const storedSession = await getOfflineSession(userId, courseId, sessionId).catch(() => null);
          if (controller.signal.aborted) return;
          if (isSessionRecord(storedSession)) {
            show(normalised(storedSession, sessionId));
            return;
          }
        }
        setLoadError(detailOf(error) || SESSION_TEXTS.loadFailed);
      }
    })();
    return () => controller.abort();
  }, [courseId, sessionId, userId]);

  // ---- stored-file lookup -----------------------------------------------------------
  const currentId = current?.id ?? null;
  useEffect(() => {
    const key = currentKeyRef.current;
    // A new lookup for the same file keeps showing the entry it has (no reload of a
    // playing video when a view reply replaces the record).
    setStored((previous) => (previous && previous.key === key ? previous : null));
    setLookupKey((previous) => (previous === key ? previous : null));
    if (userId === null || !session || courseId === null || sessionId === null || currentId === null || !key) {
      setLookupRunning(false);
      return;
    }
    let cancelled = false;
    setLookupRunning(true);
    getOfflineFile(userId, courseId, sessionId, currentId)
      .catch(() => null)
      .then((entry) => {
        if (entry) rememberOfflineUri(entry.uri, key);
        if (cancelled) {
          if (entry) releaseOfflineUri(entry.uri);
          return;
        }
        setStored((previous) => {
          if (entry && previous && previous.key === key) {
            releaseOfflineUri(entry.uri);
            return previous;
          }
          return entry ? { key, entry } : null;
        });
        setLookupKey(key);
        setLookupRunning(false);
      });
    return () => {
      cancelled = true;
    };
  }, [userId, courseId, sessionId, session, currentId]);

  // An address that is replaced or whose screen goes away is released, unless the
  // audio bar still plays it.
  const storedUri = stored?.entry.uri ?? null;
  useEffect(() => {
    if (!storedUri) return;
    return () => {
      if (trackUri.current !== storedUri) releaseOfflineUri(storedUri);
    };
  }, [storedUri]);

  // ---- derived ----------------------------------------------------------------------
  const storedEntry = stored && stored.key === currentKey ? stored.entry : null;
  const playableSource = storedEntry?.uri ?? resolveMediaUrl(current?.file_url ?? null) ?? null;
  const pdfSource = playableSource ?? resolveMediaUrl(current?.pdf_preview_url ?? null) ?? null;
  const fileDownloadAddress =
    resolveMediaUrl(current?.download_url ?? null) ?? resolveMediaUrl(current?.file_url ?? null) ?? null;
  const lookupPending = userId !== null && current !== null && lookupKey !== currentKey;
  const offlineAddress =
    session && current ? (resolveMediaUrl(offlineDownloadPath(current, hasResourceList(session))) ?? null) : null;

  // ---- view records ---------------------------------------------------------------
  const recordView = useCallback(
    (resource: SessionResource | null) => {
      if (!resource || !session || courseId === null || sessionId === null) return;
      if (!(resource.id >= 1) || resource.accessible !== true || resource.is_available !== true) return;
      if (resource.is_viewed === true) return;
      const key = viewKeyOf(courseId, sessionId, resource.id);
      if (viewKeys.current.has(key)) return;
      viewKeys.current.add(key);
      const asked = { courseId, sessionId, userId };
      recordSessionResourceView(courseId, sessionId, resource.id).then(
        ({ is_completed: done }) => {
          const now = routeRef.current;
          if (!mounted.current || now.courseId !== asked.courseId || now.sessionId !== asked.sessionId || now.userId !== asked.userId) return;
          setCompleted(done);
          setSession((record) => (record ? withViewRecorded(record, resource.id, done) : record));
        },
        () => {
          viewKeys.current.delete(key);
        },
      );
    },
    [session, courseId, sessionId, userId],
  );

  // PDFs and images count as viewed once shown.
  useEffect(() => {
    if (!current) return;
    const kind = sessionResourceKind(current.resource_type);
    if (kind === 'pdf' || kind === 'image') recordView(current);
  }, [current, recordView]);

  // ---- selection ------------------------------------------------------------------
  const selectResource = useCallback((id: number) => {
    setSelectedId(id);
    setPdfFullScreen(false);
    setOfflineError('');
  }, []);

  // ---- offline download -------------------------------------------------------------
  const downloadForOffline = useCallback(async () => {
    if (userId === null || !session || !current || !offlineAddress || courseId === null || sessionId === null) return;
    if (busy.current.download || busy.current.delete) return;
    const key = fileKeyOf(userId, courseId, sessionId, current.id);
    busy.current.download = true;
    setDownloadingId(current.id);
    setProgress(0);
    setOfflineError('');
    try {
      let token: string | null = null;
      if (isOnApiOrigin(offlineAddress, env.apiUrl)) {
        // Refreshes an expired access token on the way.
        await api.get('/auth/profile/');
        token = await getAccessToken();
      }
      const entry = await downloadOfflineFile(userId, courseId, sessionId, current, offlineAddress, token, (value) => {
        if (mounted.current) setProgress(value);
      });
      rememberOfflineUri(entry.uri, key);
      // A late download of another resource never replaces what is shown now.
      if (mounted.current && currentKeyRef.current === key) {
        setStored({ key, entry });
        setLookupKey(key);
      } else {
        releaseOfflineUri(entry.uri);
      }
    } catch (error) {
      // A store that cannot be opened, even after its rebuild, reads as any other failure.
      if (mounted.current) setOfflineError(apiError(error, SESSION_TEXTS.downloadFailed));
    } finally {
      busy.current.download = false;
      if (mounted.current) setDownloadingId(null);
    }
  }, [userId, session, current, offlineAddress, courseId, sessionId]);

  // ---- delete -------------------------------------------------------------------------
  const deleteStored = useCallback(
    async (resourceId: number, key: string, uri: string) => {
      if (userId === null || !session || courseId === null || sessionId === null) return;
      if (busy.current.download || busy.current.delete) return;
      busy.current.delete = true;
      setDeletingId(resourceId);
      setOfflineError('');
      try {
        // The bar may play this file from any of its addresses.
        if (trackUri.current && (trackUri.current === uri || offlineKeyOfUri(trackUri.current) === key)) {
          const playing = trackUri.current;
          closeAudio();
          trackUri.current = null;
          if (playing !== uri) releaseOfflineUri(playing);
        }
        await deleteOfflineFile(userId, courseId, sessionId, resourceId);
        releaseOfflineUri(uri);
        setStored((previous) => (previous && previous.key === key ? null : previous));
      } catch (error) {
        if (mounted.current) setOfflineError(apiError(error, SESSION_TEXTS.deleteFailed));
      } finally {
        busy.current.delete = false;
        if (mounted.current) setDeletingId(null);
      }
    },
    [userId, session, courseId, sessionId, closeAudio],
  );

  // The file card's browser download shares the one download slot of the screen.
  const claimDownload = useCallback((id: number | null) => {
    if (id === null) {
      busy.current.download = false;
      if (mounted.current) setDownloadingId(null);
      return true;
    }
    if (busy.current.download || busy.current.delete) return false;
    busy.current.download = true;
    setDownloadingId(id);
    return true;
  }, []);

  return {
    claimDownload,
    session,
    loadError,
    resources,
    current,
    currentKey,
    completed,
    selectResource,
    pdfFullScreen,
    setPdfFullScreen,
    storedEntry,
    playableSource,
    pdfSource,
    fileDownloadAddress,
    offlineAddress,
    lookupPending,
    lookupRunning,
    downloadingId,
    deletingId,
    progress,
    offlineError,
    setOfflineError,
    downloadForOffline,
    deleteStored,
    recordView,
    busy,
  };
}

export type SessionPlayerState = ReturnType<typeof useSessionPlayer>;
