import { useLocalSearchParams } from 'expo-router';

import { DocumentScreen } from '@/screens/learning/DocumentScreen';

function first(value: string | string[] | undefined): string | undefined {
  return Array.isArray(value) ? value[0] : value;
}

export default function DocumentScreenRoute() {
  const params = useLocalSearchParams<{ uri?: string | string[]; previewUri?: string | string[]; title?: string | string[] }>();
  return <DocumentScreen uri={first(params.uri)} previewUri={first(params.previewUri)} title={first(params.title)} />;
}
