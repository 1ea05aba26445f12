// pdf.js is heavy: it loads in its own chunk the first time a document is shown.
// Its worker is served from the application's own origin, copied there from the
// same pinned package at export time (scripts/copy-pdf-worker.mjs).

type PdfJs = typeof import('pdfjs-dist');
export type PdfWorker = InstanceType<PdfJs['PDFWorker']>;

let loading: Promise<PdfJs> | null = null;
let worker: PdfWorker | null = null;

export function pdfWorkerPath(version: string): string {
  return `/pdfjs/pdf.worker-${version}.min.mjs`;
}

export function loadPdfJs(): Promise<PdfJs> {
  if (!loading) {
    loading = import('pdfjs-dist').then((pdfjs) => {
      pdfjs.GlobalWorkerOptions.workerSrc = pdfWorkerPath(pdfjs.version);
      return pdfjs;
    });
    loading.catch(() => {
      loading = null;
    });
  }
  return loading;
}

/**
 * The page's one pdf.js worker, started with the first document and kept for the next.
 * Left to itself, pdf.js starts a worker per document and ends it with the document; in
 * the desktop engine each start (a thread, a fresh parse of the worker script) left memory
 * behind, so the web process grew with every document shown. Documents are still destroyed
 * with their view: a loading task given a worker leaves that worker running.
 */
export function sharedPdfWorker(pdfjs: PdfJs): PdfWorker {
  if (worker && !worker.destroyed) return worker;
  const started = new pdfjs.PDFWorker();
  worker = started;
  // A worker that could not start is not kept: the next document tries a new one.
  started.promise.catch(() => {
    if (worker === started) worker = null;
    started.destroy();
  });
  return started;
}
