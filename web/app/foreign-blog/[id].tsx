import { ForeignBlogScreen } from '@/screens/foreign/ForeignBlogScreen';

export default ForeignBlogScreen;
