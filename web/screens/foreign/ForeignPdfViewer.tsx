import { PdfViewerSlot as PdfViewer } from './PdfViewerSlot';

type Props = { uri: string; backgroundColor: string; fill?: boolean };

// The lesson's handout in the shared document viewer, values passed through unchanged.
export function ForeignPdfViewer({ uri, backgroundColor, fill = false }: Props) {
  return <PdfViewer uri={uri} backgroundColor={backgroundColor} fill={fill} />;
}
