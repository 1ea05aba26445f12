import { PdfViewer } from '@/components/PdfViewer';

type Props = { uri: string; backgroundColor: string; fill?: boolean };

// The lesson's handout in the shared document viewer, values passed through unchanged.
// The media host is not the API's origin, so the file is fetched without the bearer token
// and without cookies.
export function ForeignPdfViewer({ uri, backgroundColor, fill = false }: Props) {
  return <PdfViewer uri={uri} backgroundColor={backgroundColor} fill={fill} />;
}
