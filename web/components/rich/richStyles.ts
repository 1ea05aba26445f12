import { MAX_SIZE_PX } from './richSizes';

// The rich block's own style sheet, every rule scoped to its class. Boxes that hold no
// text of their own (pictures drawn in SVG, media, canvases, form fields) stay within the
// bound of any size in a description, and headings or big text nested in each other do
// not grow their font level upon level.
export type RichPalette = {
  textColor: string;
  mutedColor: string;
  borderColor: string;
  surfaceColor: string;
  linkColor: string;
};

export function richStyles({ textColor, mutedColor, borderColor, surfaceColor, linkColor }: RichPalette): string {
  const c = '.qv-rich-content';
  return `<style>
${c}{color:${mutedColor};font-size:14px;line-height:2;overflow-wrap:anywhere;word-break:break-word;}
${c} *{max-width:100% !important;box-sizing:border-box !important;}
${c} :is(svg,video,canvas,textarea,select){max-height:${MAX_SIZE_PX}px !important;}
${c} :is(big,h1,h2,h3,h4,h5,h6) :is(big,h1,h2,h3,h4,h5,h6){font-size:inherit;}
${c} h1,${c} h2,${c} h3{color:${textColor};line-height:1.7;}
${c} a{color:${linkColor};font-weight:700;}
${c} img{display:block;max-width:100%;height:auto;margin-inline:auto;border-radius:10px;}
${c} figure.image{max-width:100%;margin:14px auto;}
${c} figure.image.image-style-side{width:min(50%,420px);margin-inline-start:14px;}
${c} figcaption{margin-top:6px;color:${mutedColor};font-size:12px;text-align:center;}
${c} figure.table{max-width:100%;overflow-x:auto;margin:14px 0;}
${c} table{width:100%;min-width:420px;border-collapse:collapse;}
${c} th,${c} td{padding:8px 10px;border:1px solid ${borderColor};text-align:right;}
${c} th{color:${textColor};background:${surfaceColor};}
${c} blockquote{margin:12px 0;padding:8px 12px;border-right:3px solid ${linkColor};background:${surfaceColor};}
@media (max-width:600px){${c} figure.image.image-style-side{width:100%;margin-inline-start:0;}}
</style>`;
}

