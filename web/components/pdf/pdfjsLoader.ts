// pdf.js is heavy: it loads in its own chunk the first time a document is shown.
// Its worker is served from the application's own origin, copied there from the
// same pinned package at export time (scripts/copy-pdf-worker.mjs).

type PdfJs = typeof import('pdfjs-dist');

let loading: Promise<PdfJs> | null = null;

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
