import { PlaceholderScreen } from '@/components/PlaceholderScreen';

export default function BlogsScreenRoute() {
  return <PlaceholderScreen name="BlogsScreen" />;
}
