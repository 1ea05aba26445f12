import { BlogsScreen } from '@/screens/articles/BlogsScreen';

export { RouteErrorBoundary as ErrorBoundary } from '@/components/RouteErrorBoundary';

export default function BlogsScreenRoute() {
  return <BlogsScreen />;
}
