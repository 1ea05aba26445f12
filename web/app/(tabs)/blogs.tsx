import { BlogsScreen } from '@/screens/articles/BlogsScreen';

export default function BlogsScreenRoute() {
  return <BlogsScreen />;
}
