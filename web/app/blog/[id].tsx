import { PlaceholderScreen } from '@/components/PlaceholderScreen';

export default function ArticleScreenRoute() {
  return <PlaceholderScreen name="ArticleScreen" />;
}
