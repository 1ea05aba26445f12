import { PlaceholderScreen } from '@/components/PlaceholderScreen';

export default function ForeignBlogsScreenRoute() {
  return <PlaceholderScreen name="ForeignBlogsScreen" english />;
}
