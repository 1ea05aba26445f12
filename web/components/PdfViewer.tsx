import { useCallback, useEffect, useRef, useState, type CSSProperties } from 'react';
import { View, type ViewStyle } from 'react-native';
import type { PDFDocumentLoadingTask, PDFDocumentProxy, PDFPageProxy, RenderTask } from 'pdfjs-dist';

import { spokenIn } from '@/components/a11y/readerOnly';
import { toPersianDigits } from '@/format/digits';
import { useTheme } from '@/theme/ThemeProvider';
import {
  canvasPixelRatio,
  clampZoom,
  fetchPdfBytes,
  NEAR_VIEW_MARGIN_PX,
  nextDoubleClickZoom,
  PAGE_GAP_PX,
  pageScale,
  pdfAddressOf,
  pdfLoadFailureText,
  PDF_TEXTS,
  targetPageWidth,
  wheelZoom,
  ZOOM_SETTLE_MS,
  ZOOM_STEP,
  MAX_ZOOM,
  MIN_ZOOM,
  zoomPercent,
} from './pdf/pdfViewerLogic';
import { loadPdfJs, sharedPdfWorker } from './pdf/pdfjsLoader';

export type PdfViewerProps = {
  uri?: string | null;
  height?: number;
  backgroundColor?: string;
  fill?: boolean;
};

type Status = 'loading' | 'ready' | 'error';
type OpenDocument = { pdf: PDFDocumentProxy; version: number };

// One placeholder per page; only placeholders near the view hold a canvas.
type PageSlot = {
  number: number;
  placeholder: HTMLDivElement;
  canvas: HTMLCanvasElement | null;
  task: RenderTask | null;
  drawing: boolean;
  near: boolean;
};

function freeCanvas(canvas: HTMLCanvasElement | null) {
  if (!canvas) return;
  // A zero-sized bitmap gives its memory back at once instead of at collection.
  canvas.width = 0;
  canvas.height = 0;
  canvas.remove();
}

function isCancelled(error: unknown): boolean {
  return !!error && typeof error === 'object' && (error as { name?: string }).name === 'RenderingCancelledException';
}

export function PdfViewer({ uri, height = 420, backgroundColor, fill = false }: PdfViewerProps) {
  const { colors } = useTheme();
  const address = pdfAddressOf(uri);
  const background = backgroundColor ?? colors.surfaceSoft;

  const [status, setStatus] = useState<Status>('loading');
  const [errorText, setErrorText] = useState('');
  const [zoom, setZoomValue] = useState(1);
  const [appliedZoom, setAppliedZoom] = useState(1);
  const [openDocument, setOpenDocument] = useState<OpenDocument | null>(null);
  const [dragging, setDragging] = useState(false);

  const areaRef = useRef<HTMLDivElement | null>(null);
  const pageCache = useRef(new Map<number, Promise<PDFPageProxy>>());
  const versionRef = useRef(0);
  const generationRef = useRef(0);
  const rendersRef = useRef(new Set<RenderTask>());
  const dragRef = useRef<{ x: number; y: number; left: number; top: number } | null>(null);

  const cancelRenders = useCallback(() => {
    generationRef.current += 1;
    for (const task of rendersRef.current) task.cancel();
    rendersRef.current.clear();
  }, []);

  const clearPageArea = useCallback(() => {
    const area = areaRef.current;
    if (!area) return;
    area.querySelectorAll('canvas').forEach((canvas) => freeCanvas(canvas));
    area.replaceChildren();
  }, []);

  const setZoom = useCallback((value: number) => setZoomValue(clampZoom(value)), []);

  // Loading the document: once per address; the cleanup cancels a run still going.
  useEffect(() => {
    if (!address) {
      cancelRenders();
      clearPageArea();
      setOpenDocument(null);
      setStatus('error');
      setErrorText(PDF_TEXTS.unavailable);
      return;
    }
    let cancelled = false;
    const controller = new AbortController();
    let task: PDFDocumentLoadingTask | null = null;
    let pdf: PDFDocumentProxy | null = null;

    cancelRenders();
    clearPageArea();
    setZoomValue(1);
    setAppliedZoom(1);
    setStatus('loading');
    setErrorText('');
    setOpenDocument(null);
    pageCache.current = new Map();

    (async () => {
      try {
        const data = await fetchPdfBytes(address, controller.signal);
        if (cancelled) return;
        const pdfjs = await loadPdfJs();
        if (cancelled) return;
        // No scripting, no forms, no code generation: the document is only drawn.
        task = pdfjs.getDocument({
          data,
          worker: sharedPdfWorker(pdfjs),
          isEvalSupported: false,
          enableXfa: false,
          stopAtErrors: false,
        } as Parameters<typeof pdfjs.getDocument>[0]);
        const opened = await task.promise;
        if (cancelled) return;
        pdf = opened;
        pageCache.current = new Map();
        versionRef.current += 1;
        setOpenDocument({ pdf: opened, version: versionRef.current });
      } catch (error) {
        if (cancelled) return;
        clearPageArea();
        console.error('[PdfViewer.web] PDF load failed', error);
        setStatus('error');
        setErrorText(pdfLoadFailureText(error));
      }
    })();

    return () => {
      cancelled = true;
      controller.abort();
      cancelRenders();
      try {
        pdf?.cleanup();
      } catch {
        // Nothing left to clean.
      }
      task?.destroy().catch(() => {});
      clearPageArea();
    };
  }, [address, cancelRenders, clearPageArea]);

  // The layout follows the zoom once the presses stop.
  useEffect(() => {
    if (zoom === appliedZoom) return;
    const timer = setTimeout(() => setAppliedZoom(zoom), ZOOM_SETTLE_MS);
    return () => clearTimeout(timer);
  }, [zoom, appliedZoom]);

  // Page layout: placeholders for every page, canvases only near the view.
  useEffect(() => {
    const area = areaRef.current;
    if (!openDocument || !area) return;
    const { pdf } = openDocument;
    cancelRenders();
    const generation = generationRef.current;
    const current = () => generation === generationRef.current;
    setErrorText('');
    let observer: IntersectionObserver | null = null;
    const slots: PageSlot[] = [];

    const getPage = (number: number) => {
      let page = pageCache.current.get(number);
      if (!page) {
        page = pdf.getPage(number);
        pageCache.current.set(number, page);
        page.catch(() => pageCache.current.delete(number));
      }
      return page;
    };

    const width = targetPageWidth(area.clientWidth);
    const ratio = canvasPixelRatio(typeof window !== 'undefined' ? window.devicePixelRatio : 1);

    const sizeOf = (page: PDFPageProxy) => {
      const base = page.getViewport({ scale: 1 });
      const scale = pageScale(base.width, width, appliedZoom);
      return { scale, width: Math.floor(base.width * scale), height: Math.floor(base.height * scale) };
    };

    const release = (slot: PageSlot) => {
      slot.task?.cancel();
      if (slot.canvas) {
        freeCanvas(slot.canvas);
        slot.canvas = null;
        pageCache.current.get(slot.number)?.then((page) => page.cleanup()).catch(() => {});
      }
    };

    const draw = async (slot: PageSlot) => {
      if (!current() || slot.canvas || slot.drawing) return;
      slot.drawing = true;
      let task: RenderTask | null = null;
      let canvas: HTMLCanvasElement | null = null;
      try {
        const page = await getPage(slot.number);
        if (!current()) return;
        const size = sizeOf(page);
        canvas = document.createElement('canvas');
        canvas.setAttribute('role', 'img');
        canvas.setAttribute('aria-label', `صفحه ${toPersianDigits(slot.number)}`);
        canvas.style.display = 'block';
        canvas.style.width = `${size.width}px`;
        canvas.style.height = `${size.height}px`;
        canvas.width = Math.floor(size.width * ratio);
        canvas.height = Math.floor(size.height * ratio);
        const context = canvas.getContext('2d', { alpha: false });
        if (!context) throw new Error('PDF_CANVAS_UNAVAILABLE');
        task = page.render({
          canvas,
          canvasContext: context,
          viewport: page.getViewport({ scale: size.scale }),
          transform: ratio !== 1 ? [ratio, 0, 0, ratio, 0, 0] : undefined,
          // AnnotationMode.ENABLE: highlights, ink, stamps and filled form values are
          // drawn into the canvas; no annotation layer, no live form widgets, no scripts.
          annotationMode: 1,
        });
        slot.task = task;
        rendersRef.current.add(task);
        await task.promise;
        if (current() && slot.near) {
          slot.placeholder.replaceChildren(canvas);
          slot.canvas = canvas;
          canvas = null;
        }
      } catch (error) {
        if (current() && !isCancelled(error)) console.error('[PdfViewer.web] page render failed', error);
      } finally {
        if (task) rendersRef.current.delete(task);
        slot.task = null;
        slot.drawing = false;
        freeCanvas(canvas);
      }
    };

    (async () => {
      try {
        const pages = await Promise.all(Array.from({ length: pdf.numPages }, (_, index) => getPage(index + 1)));
        if (!current()) return;
        const placeholders = pages.map((page, index) => {
          const size = sizeOf(page);
          const placeholder = document.createElement('div');
          Object.assign(placeholder.style, placeholderStyle, {
            width: `${size.width}px`,
            height: `${size.height}px`,
            marginBottom: index < pages.length - 1 ? `${PAGE_GAP_PX}px` : '0px',
          });
          placeholder.dataset.page = String(index + 1);
          slots.push({ number: index + 1, placeholder, canvas: null, task: null, drawing: false, near: false });
          return placeholder;
        });
        clearPageArea();
        area.replaceChildren(...placeholders);
        observer = new IntersectionObserver(
          (entries) => {
            for (const entry of entries) {
              const slot = slots[Number((entry.target as HTMLElement).dataset.page) - 1];
              if (!slot) continue;
              slot.near = entry.isIntersecting;
              if (entry.isIntersecting) void draw(slot);
              else release(slot);
            }
          },
          { root: area, rootMargin: `${NEAR_VIEW_MARGIN_PX}px 0px ${NEAR_VIEW_MARGIN_PX}px 0px` },
        );
        placeholders.forEach((placeholder) => observer?.observe(placeholder));
        if (slots[0]) {
          slots[0].near = true;
          void draw(slots[0]);
        }
        setStatus('ready');
      } catch (error) {
        if (!current()) return;
        console.error('[PdfViewer.web] PDF render failed', error);
        if (!area.firstChild) setStatus('error');
        setErrorText(error instanceof Error ? PDF_TEXTS.failedPrefix + error.message : PDF_TEXTS.failed);
      }
    })();

    return () => {
      observer?.disconnect();
      cancelRenders();
      for (const slot of slots) release(slot);
    };
  }, [openDocument, appliedZoom, cancelRenders, clearPageArea]);

  // Ctrl/Meta + wheel zooms; React's wheel listener is passive, so attach our own.
  useEffect(() => {
    const area = areaRef.current;
    if (!area) return;
    const onWheel = (event: WheelEvent) => {
      if (!event.ctrlKey && !event.metaKey) return;
      event.preventDefault();
      setZoomValue((value) => wheelZoom(value, event.deltaY));
    };
    area.addEventListener('wheel', onWheel, { passive: false });
    return () => area.removeEventListener('wheel', onWheel);
  }, []);

  const zoomed = zoom > 1;
  const areaStyle: CSSProperties = {
    ...pageAreaStyle,
    cursor: dragging ? 'grabbing' : zoomed ? 'grab' : 'default',
    userSelect: dragging ? 'none' : undefined,
    touchAction: zoomed ? 'none' : undefined,
  };

  const outer: ViewStyle = fill
    ? { width: '100%', flex: 1, height: '100%', overflow: 'hidden', backgroundColor: background }
    : { width: '100%', height, overflow: 'hidden', backgroundColor: background };

  return (
    // Its words are Persian on the English lessons too: a screen reader speaks them so.
    <View style={outer} testID="pdf-viewer" {...spokenIn('fa')}>
      {/* Under the loading overlay the bar is out of reach until the pages show. */}
      {status !== 'error' ? (
        <div
          style={{ ...zoomBarStyle, backgroundColor: colors.surface, color: colors.text }}
          data-testid="pdf-zoom-bar"
          inert={status !== 'ready'}
        >
          <button
            type="button"
            aria-label="کوچکنمایی PDF"
            title="کوچکنمایی"
            disabled={zoom <= MIN_ZOOM}
            style={{ ...zoomButtonStyle, color: colors.text, opacity: zoom <= MIN_ZOOM ? 0.4 : 1 }}
            onClick={() => setZoom(zoom - ZOOM_STEP)}
          >
            −
          </button>
          <span style={zoomLabelStyle} data-testid="pdf-zoom">{`${toPersianDigits(zoomPercent(zoom))}٪`}</span>
          <button
            type="button"
            aria-label="بزرگنمایی PDF"
            title="بزرگنمایی"
            disabled={zoom >= MAX_ZOOM}
            style={{ ...zoomButtonStyle, color: colors.text, opacity: zoom >= MAX_ZOOM ? 0.4 : 1 }}
            onClick={() => setZoom(zoom + ZOOM_STEP)}
          >
            +
          </button>
          <button
            type="button"
            aria-label="تنظیم PDF با عرض صفحه"
            title="اندازه مناسب"
            style={{ ...fitButtonStyle, color: colors.text }}
            onClick={() => setZoom(1)}
          >
            اندازه مناسب
          </button>
        </div>
      ) : null}
      {/* The pages scroll here: a named stop in the Tab order, so the keyboard scrolls them.
          While the status overlay covers the area it takes no focus. */}
      <div
        ref={areaRef}
        data-testid="pdf-pages"
        role="region"
        aria-label={PDF_TEXTS.pages}
        tabIndex={status === 'ready' ? 0 : undefined}
        style={areaStyle}
        onDoubleClick={(event) => {
          event.preventDefault();
          setZoomValue((value) => clampZoom(nextDoubleClickZoom(value)));
        }}
        onPointerDown={(event) => {
          if (!zoomed || event.button !== 0 || event.pointerType === 'touch') return;
          const area = areaRef.current;
          if (!area) return;
          dragRef.current = { x: event.clientX, y: event.clientY, left: area.scrollLeft, top: area.scrollTop };
          setDragging(true);
          area.setPointerCapture?.(event.pointerId);
        }}
        onPointerMove={(event) => {
          const start = dragRef.current;
          const area = areaRef.current;
          if (!start || !area) return;
          event.preventDefault();
          area.scrollLeft = start.left - (event.clientX - start.x);
          area.scrollTop = start.top - (event.clientY - start.y);
        }}
        onPointerUp={(event) => {
          if (!dragRef.current) return;
          dragRef.current = null;
          setDragging(false);
          areaRef.current?.releasePointerCapture?.(event.pointerId);
        }}
        onPointerCancel={() => {
          dragRef.current = null;
          setDragging(false);
        }}
      />
      {status !== 'ready' ? (
        <div style={{ ...overlayStyle, backgroundColor: background, color: colors.muted }} data-testid="pdf-status">
          {status === 'loading' ? PDF_TEXTS.loading : errorText}
        </div>
      ) : null}
    </View>
  );
}

const pageAreaStyle: CSSProperties = {
  position: 'absolute',
  inset: 0,
  overflow: 'auto',
  // The focus ring drawn inside: the viewer's box clips whatever stands outside it.
  outlineOffset: -3,
  padding: '56px 12px 12px',
  boxSizing: 'border-box',
};

const placeholderStyle: Partial<CSSStyleDeclaration> = {
  margin: '0 auto',
  backgroundColor: '#fff',
  boxShadow: '0 1px 5px rgba(0,0,0,.08)',
  overflow: 'hidden',
  flexShrink: '0',
};

const zoomBarStyle: CSSProperties = {
  position: 'absolute',
  top: 10,
  left: '50%',
  transform: 'translateX(-50%)',
  height: 36,
  display: 'flex',
  flexDirection: 'row',
  alignItems: 'center',
  gap: 4,
  padding: '0 8px',
  borderRadius: 18,
  boxShadow: '0 2px 8px rgba(0,0,0,.12)',
  direction: 'ltr',
  zIndex: 2,
};

const zoomButtonStyle: CSSProperties = {
  width: 32,
  height: 32,
  border: 'none',
  background: 'none',
  fontSize: 20,
  lineHeight: '32px',
  cursor: 'pointer',
  padding: 0,
};

const fitButtonStyle: CSSProperties = {
  border: 'none',
  background: 'none',
  fontSize: 13,
  cursor: 'pointer',
  padding: '0 6px',
  fontFamily: 'Vazir, sans-serif',
};

const zoomLabelStyle: CSSProperties = {
  minWidth: 48,
  textAlign: 'center',
  fontSize: 13,
  fontFamily: 'Vazir, sans-serif',
};

const overlayStyle: CSSProperties = {
  position: 'absolute',
  inset: 0,
  display: 'flex',
  alignItems: 'center',
  justifyContent: 'center',
  textAlign: 'center',
  padding: 16,
  fontFamily: 'Vazir, sans-serif',
  fontSize: 14,
  zIndex: 3,
};
