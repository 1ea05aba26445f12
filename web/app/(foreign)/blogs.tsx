import { ForeignBlogsScreen } from '@/screens/foreign/ForeignBlogsScreen';

export default ForeignBlogsScreen;
