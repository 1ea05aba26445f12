import { useLocalSearchParams } from 'expo-router';

import { ArticleScreen } from '@/screens/articles/ArticleScreen';

export default function ArticleScreenRoute() {
  const { id } = useLocalSearchParams<{ id?: string | string[] }>();
  return <ArticleScreen id={(Array.isArray(id) ? id[0] : id) || undefined} />;
}
