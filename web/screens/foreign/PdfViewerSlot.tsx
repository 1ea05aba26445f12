import { View } from 'react-native';

// Holds the place of the document viewer until it is part of this build.
export function PdfViewerSlot(props: { uri: string; backgroundColor?: string; fill?: boolean }) {
  return <View testID="pdf-viewer-slot" style={{ flex: props.fill ? 1 : undefined, backgroundColor: props.backgroundColor }} />;
}
