import { useLocalSearchParams } from 'expo-router';

import { ArticleScreen } from '@/screens/articles/ArticleScreen';

export { RouteErrorBoundary as ErrorBoundary } from '@/components/RouteErrorBoundary';

export default function ArticleScreenRoute() {
  const { id } = useLocalSearchParams<{ id?: string | string[] }>();
  return <ArticleScreen id={(Array.isArray(id) ? id[0] : id) || undefined} />;
}
