<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Storiola</source>
        <translation>关于Storiola</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>版本：</translation>
    </message>
    <message>
        <source>From revision:</source>
        <translation>修订版本：</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>关于%1</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>版本： </translation>
    </message>
    <message>
        <source>From revision: </source>
        <translation>修订版本： </translation>
    </message>
</context>
<context>
    <name>AddPageDialog</name>
    <message>
        <source>Add Pages</source>
        <translation>添加页面</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>添加页面</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note:&lt;/b&gt; When you add a page, all the following pages will be reordered. You cannot undo this action.</source>
        <translation>&lt;b&gt;注意：&lt;/b&gt;添加页面后，后面的所有页面都将重新排序。此操作无法撤消。</translation>
    </message>
    <message>
        <source>Before Page</source>
        <translation>页面之前</translation>
    </message>
    <message>
        <source>After Page</source>
        <translation>页面之后</translation>
    </message>
    <message>
        <source>Between the Two Sides of Page</source>
        <translation>页面左右两侧之间</translation>
    </message>
    <message>
        <source>At Beginning of Book</source>
        <translation>图书开头</translation>
    </message>
    <message>
        <source>At End of Book</source>
        <translation>图书末尾</translation>
    </message>
    <message>
        <source>Add a Blank Page</source>
        <translation>添加空白页</translation>
    </message>
</context>
<context>
    <name>BookController</name>
    <message>
        <source>The book could not be saved to %1.</source>
        <translation>无法将图书保存到%1。</translation>
    </message>
    <message>
        <source>Your book could not be saved. Please check that its folder %1 can be written to, then save again.</source>
        <translation>无法保存您的图书。请检查文件夹%1是否可写入，然后再次保存。</translation>
    </message>
    <message>
        <source>Your book has unsaved changes.</source>
        <translation>您的图书有未保存的更改。</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>是否保存更改？</translation>
    </message>
    <message>
        <source>The new book could not be created in %1.</source>
        <translation>无法在%1中创建新图书。</translation>
    </message>
    <message>
        <source>Open Book</source>
        <translation>打开图书</translation>
    </message>
    <message>
        <source>OPF Files (*.opf);;QUIB Files (*.quib)</source>
        <translation>OPF文件 (*.opf);;QUIB文件 (*.quib)</translation>
    </message>
    <message>
        <source>If you have saved changes to your book on this computer, please open the OPF file.</source>
        <translation>如果您已在此计算机上保存过对图书的更改，请打开OPF文件。</translation>
    </message>
    <message>
        <source>Save As..</source>
        <translation>另存为...</translation>
    </message>
    <message>
        <source>Opening %1...</source>
        <translation>正在打开%1...</translation>
    </message>
    <message>
        <source>A character you typed in the path is not supported. Please avoid punctuation and other special characters.</source>
        <translation>不支持您在路径中输入的字符。请避免使用标点符号和其他特殊字符。</translation>
    </message>
    <message>
        <source>Unable to open this book</source>
        <translation>无法打开此图书</translation>
    </message>
    <message>
        <source>Unable to open this book. It was not created with %1.</source>
        <translation>无法打开此图书。它不是用%1创建的。</translation>
    </message>
    <message>
        <source>Your book has exceeded the maximum book size of 650MB.</source>
        <translation>您的图书超过了650MB的最大图书大小。</translation>
    </message>
    <message>
        <source>Please remove pages or decrease image sizes to continue building your book.</source>
        <translation>请删除页面或缩小图片尺寸，以继续生成图书。</translation>
    </message>
    <message>
        <source>Your computer is running low on memory.</source>
        <translation>您的计算机内存不足。</translation>
    </message>
    <message>
        <source>Please close other applications or increase system memory.</source>
        <translation>请关闭其他应用程序或增加系统内存。</translation>
    </message>
    <message>
        <source>Save for Publishing</source>
        <translation>保存以供发布</translation>
    </message>
    <message>
        <source>Ebooks (*.quib)</source>
        <translation>电子书 (*.quib)</translation>
    </message>
    <message>
        <source>The book was not built, because it could not be saved.</source>
        <translation>由于无法保存图书，未生成图书。</translation>
    </message>
    <message>
        <source>Please Wait. Building your book.</source>
        <translation>请稍候。正在生成您的图书。</translation>
    </message>
    <message>
        <source>The book compiler could not be started; the console says why.</source>
        <translation>无法启动图书编译器；原因请查看控制台。</translation>
    </message>
    <message>
        <source>the book compiler reported a failure.</source>
        <translation>图书编译器报告了错误。</translation>
    </message>
    <message>
        <source>the compiled book %1 is missing.</source>
        <translation>生成的图书%1不存在。</translation>
    </message>
    <message>
        <source>the compiled book %1 is older than the build.</source>
        <translation>生成的图书%1早于本次生成。</translation>
    </message>
    <message>
        <source>it could not be saved at %1.</source>
        <translation>无法将其保存到%1。</translation>
    </message>
    <message>
        <source>The book was not built: %1</source>
        <translation>未生成图书：%1</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>验证</translation>
    </message>
    <message>
        <source>Validating Book ...</source>
        <translation>正在验证图书...</translation>
    </message>
    <message>
        <source>&lt;br/&gt;Publish to Velbin:&lt;br/&gt;</source>
        <translation>&lt;br/&gt;发布到Velbin：&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;div align=&quot;justify&quot;&gt;&lt;p&gt;Your book is ready for JXN, the Velbin self-publishing service at &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;. Publishing it takes three steps:&lt;/p&gt;</source>
        <translation>&lt;div align=&quot;justify&quot;&gt;&lt;p&gt;您的图书已可在JXN上发布。JXN是Velbin的自助出版服务，网址为&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;。发布分为三个步骤：&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;1. Sign in to JXN with your Marvok account, or create one.&lt;/p&gt;</source>
        <translation>&lt;p&gt;1. 使用您的Marvok账户登录JXN，或创建一个账户。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;2. Add a new title: enter your book&apos;s details, upload the book and its cover, choose the territories where it is sold, and publish it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;2. 添加新书目：输入图书的详细信息，上传图书及其封面，选择销售地区，然后发布。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;3. Reach readers with the Velbin marketing tools, and see the programmes for royalties, lending and promotions.&lt;/p&gt;</source>
        <translation>&lt;p&gt;3. 借助Velbin营销工具吸引读者，并了解版税、借阅和促销计划。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Publishers who already work with Velbin send their books through the vendor portal at &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;.&lt;/p&gt;&lt;/div&gt;</source>
        <translation>&lt;p&gt;已与Velbin合作的出版商请通过供应商门户&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;提交图书。&lt;/p&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>Insufficient Memory for Build &amp; Preview</source>
        <translation>内存不足，无法生成和预览</translation>
    </message>
    <message>
        <source>Your book could not be saved: %1

Your changes are kept; save again once this is put right.</source>
        <translation>无法保存您的图书：%1

您的更改已保留；问题解决后请再次保存。</translation>
    </message>
    <message>
        <source>Your HTML edit of %1 is not well-formed XHTML and was not saved.</source>
        <translation>您对%1的HTML编辑不是格式正确的XHTML，未保存。</translation>
    </message>
    <message>
        <source>Your HTML edits of %1 are not well-formed XHTML and were not saved.</source>
        <translation>您对%1的HTML编辑不是格式正确的XHTML，未保存。</translation>
    </message>
    <message>
        <source>The page was saved as its last well-formed version. Go back to correct your edit in the HTML tab, or drop it and continue.</source>
        <translation>页面已按其最后一个格式正确的版本保存。请返回在HTML视图中更正您的编辑，或放弃编辑并继续。</translation>
    </message>
    <message>
        <source>The pages were saved as their last well-formed versions. Go back to correct your edits in the HTML tab, or drop them and continue.</source>
        <translation>这些页面已按其最后一个格式正确的版本保存。请返回在HTML视图中更正您的编辑，或放弃编辑并继续。</translation>
    </message>
    <message>
        <source>Back to Editing</source>
        <translation>返回编辑</translation>
    </message>
    <message>
        <source>Drop and Continue</source>
        <translation>放弃并继续</translation>
    </message>
    <message>
        <source>The book was not built, because the program does not read these files of it, and the book compiler would not pack them.</source>
        <translation>图书未生成，因为本程序不读取图书的以下文件，图书编译器也不会打包它们。</translation>
    </message>
    <message>
        <source>Pages:
%1
Delete such a page in the Page Manager, or mend its file and open the book again.</source>
        <translation>页面：
%1
请在页面管理器中删除这样的页面，或修复其文件后重新打开图书。</translation>
    </message>
    <message>
        <source>Stylesheets:
%1
Mend such a stylesheet outside the program (a regular file in the book folder, no larger than %2), then open the book again.</source>
        <translation>样式表：
%1
请在本程序之外修复这样的样式表（图书文件夹中的普通文件，不大于%2），然后重新打开图书。</translation>
    </message>
    <message>
        <source>Pictures:
%1
Delete the page that shows such a picture in the Page Manager, or mend the picture&apos;s file and open the book again.</source>
        <translation>图片：
%1
请在页面管理器中删除显示这种图片的页面，或修复图片的文件后重新打开图书。</translation>
    </message>
    <message>
        <source>The book was not built, because the program does not show these pages whole, and the book compiler would not pack them.</source>
        <translation>图书未生成，因为本程序不会完整显示以下页面，图书编译器也不会打包它们。</translation>
    </message>
    <message>
        <source>Table of contents</source>
        <translation>目录</translation>
    </message>
</context>
<context>
    <name>BookFolderRules</name>
    <message>
        <source>Unknown error while setting folder path: %1</source>
        <translation>设置文件夹路径时发生未知错误：%1</translation>
    </message>
    <message>
        <source>Permissions denied to access %1</source>
        <translation>无权访问%1</translation>
    </message>
    <message>
        <source>A character you typed in the path is not supported. Please avoid punctuation and other special characters.</source>
        <translation>不支持您在路径中输入的字符。请避免使用标点符号和其他特殊字符。</translation>
    </message>
    <message>
        <source>%1 should exist</source>
        <translation>%1必须存在</translation>
    </message>
    <message>
        <source>New Book</source>
        <translation>新图书</translation>
    </message>
</context>
<context>
    <name>BookManagerDock</name>
    <message>
        <source>Page Manager</source>
        <translation>页面管理器</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>添加页面</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>删除页面</translation>
    </message>
    <message>
        <source>Book Settings</source>
        <translation>图书设置</translation>
    </message>
    <message>
        <source>Page Settings</source>
        <translation>页面设置</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>图书</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>列表视图</translation>
    </message>
    <message>
        <source>Icon View</source>
        <translation>图标视图</translation>
    </message>
    <message>
        <source>Add Pages</source>
        <translation>添加页面</translation>
    </message>
    <message>
        <source>Add Custom Pages</source>
        <translation>添加自定义页面</translation>
    </message>
    <message>
        <source>Add Blank Page...</source>
        <translation>添加空白页...</translation>
    </message>
    <message>
        <source>Add Blank Page</source>
        <translation>添加空白页</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>元数据</translation>
    </message>
    <message>
        <source>Metadata Settings</source>
        <translation>元数据设置</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>分格检测设置</translation>
    </message>
    <message>
        <source>Double Page Spread</source>
        <translation>跨页</translation>
    </message>
    <message>
        <source>Set Double Page Spread</source>
        <translation>设为跨页</translation>
    </message>
    <message>
        <source>Facing Pages</source>
        <translation>对页</translation>
    </message>
    <message>
        <source>Set Facing Pages</source>
        <translation>设为对页</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Set All Double Page Spread</source>
        <translation>全部设为跨页</translation>
    </message>
    <message>
        <source>Set All Facing Pages</source>
        <translation>全部设为对页</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>You can create Double Page Spreads or Facing Pages by clicking the Page Settings button.</source>
        <translation>单击“页面设置”按钮即可创建跨页或对页。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;b&gt;You have successfully imported your pages&lt;/b&gt;&lt;br&gt;&lt;br&gt;</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;b&gt;已成功导入页面&lt;/b&gt;&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>To enhance your book with text pop-ups, use the &lt;b&gt;Add Pop-Up&lt;/b&gt; and &lt;b&gt;Add Text&lt;/b&gt; buttons in the Text Toolbar.</source>
        <translation>要为图书添加文字弹出框，请使用文本工具栏中的&lt;b&gt;添加弹出框&lt;/b&gt;和&lt;b&gt;添加文本&lt;/b&gt;按钮。</translation>
    </message>
    <message>
        <source>You can now create Velbin Panel Views. To add a panel view, right click anywhere on an image and choose &quot;New Velbin Panel.&quot;</source>
        <translation>现在可以创建Velbin分格视图了。要添加分格视图，请在图片上的任意位置右键单击，然后选择“新建Velbin分格”。</translation>
    </message>
    <message>
        <source>
One or more images were skipped because they could be corrupt:

%1</source>
        <translation>
已跳过一个或多个可能已损坏的图片：

%1</translation>
    </message>
    <message>
        <source>
One or more images were skipped because they are smaller than %1x%2: 

%3</source>
        <translation>
已跳过一个或多个小于%1x%2的图片： 

%3</translation>
    </message>
    <message>
        <source>Adding Pages ...</source>
        <translation>正在添加页面...</translation>
    </message>
    <message>
        <source>Cover image could not be copied!</source>
        <translation>无法复制封面图片！</translation>
    </message>
    <message>
        <source>Delete Page and Save</source>
        <translation>删除页面并保存</translation>
    </message>
    <message>
        <source>Deleting the selection and updating the book...</source>
        <translation>正在删除所选内容并更新图书...</translation>
    </message>
    <message>
        <source>Adding Blank Page...</source>
        <translation>正在添加空白页...</translation>
    </message>
    <message>
        <source>The table of contents %1 could not be copied into the book. The book keeps its previous table of contents.</source>
        <translation>无法将目录%1复制到图书中。图书保留原来的目录。</translation>
    </message>
    <message>
        <source>The import was cancelled. No pages were added.</source>
        <translation>导入已取消。未添加任何页面。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected pages?</source>
        <translation>确定要删除所选的多个页面吗？</translation>
    </message>
    <message numerus="yes">
        <source>
One or more images were skipped because they have more than %n million pixels:

%1</source>
        <translation>
            <numerusform>
已跳过一个或多个超过%n兆像素的图片：

%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The import was cancelled. %n page(s) of %1 were added.</source>
        <translation>
            <numerusform>导入已取消。已添加%1个页面中的%n个。</numerusform>
        </translation>
    </message>
    <message>
        <source>Image %1 was skipped: %2</source>
        <translation>已跳过图片%1：%2</translation>
    </message>
    <message>
        <source>Nothing was added: the pages after that place would move their sides through %1, which is not read (%2). Add the pages at the end of the book, or delete %1 first.</source>
        <translation>未添加任何内容：该位置之后的页面会经过未读取的%1移动其左侧和右侧（%2）。请将页面添加到图书末尾，或先删除%1。</translation>
    </message>
    <message>
        <source>Nothing was added: the right side of %1 would move behind the new pages, but %1 is not read (%2). Add the pages elsewhere, or delete %1 first.</source>
        <translation>未添加任何内容：%1的右侧会移到新页面之后，但%1未被读取（%2）。请将页面添加到其他位置，或先删除%1。</translation>
    </message>
    <message>
        <source>Nothing was added: an odd number of sides added there would move the sides of the pages after that place through %1, which is not read (%2), and how many sides these files give is known only once they are read. Add the pages at the end of the book, or delete %1 first.</source>
        <translation>未添加任何内容：在该处添加奇数个侧面会使该位置之后的页面经过未读取的%1移动其左侧和右侧（%2），而这些文件会产生多少个侧面要在读取后才能知道。请将页面添加到图书末尾，或先删除%1。</translation>
    </message>
</context>
<context>
    <name>BookMetadataDialog</name>
    <message>
        <source>Changing the mode may degrade the images. Do you want to continue?</source>
        <translation>更改模式可能会降低图片质量。是否继续？</translation>
    </message>
    <message>
        <source>Metadata &amp; Settings</source>
        <translation>元数据和设置</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>分格</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>元数据</translation>
    </message>
</context>
<context>
    <name>BookTextField</name>
    <message numerus="yes">
        <source>Too long to edit here (%n character(s)): the book keeps this text as it is.</source>
        <translation>
            <numerusform>太长，无法在此编辑（%n个字符）：图书将原样保留此文本。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BusyRunner</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CSSEditingDialog</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Edit CSS</source>
        <translation>编辑CSS</translation>
    </message>
    <message>
        <source>These stylesheets could not be saved:
%1

Your edits are kept in this dialog.</source>
        <translation>无法保存以下样式表：
%1

您的编辑内容仍保留在此对话框中。</translation>
    </message>
    <message>
        <source>%1 (outside the book)</source>
        <translation>%1（图书之外）</translation>
    </message>
    <message>
        <source>These stylesheets are not saved:
%1

Your edits are kept in this dialog.</source>
        <translation>以下样式表未保存：
%1

您的编辑内容仍保留在此对话框中。</translation>
    </message>
</context>
<context>
    <name>ChooseCoverPage</name>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation>创建新的儿童图书</translation>
    </message>
    <message>
        <source>Add Your Cover and Pages</source>
        <translation>封面和页面</translation>
    </message>
    <message>
        <source>It&apos;s time to add your cover and pages. Select one of the following options:</source>
        <translation>现在来添加封面和页面。请选择以下选项之一：</translation>
    </message>
    <message>
        <source>Import your entire book, including the cover, from a PDF.</source>
        <translation>从PDF导入整本图书（包括封面）。</translation>
    </message>
    <message>
        <source>The first page of the PDF will be your book cover.</source>
        <translation>PDF的第一页将作为图书封面。</translation>
    </message>
    <message>
        <source>Import your cover from a separate image file.</source>
        <translation>从单独的图片文件导入封面。</translation>
    </message>
    <message>
        <source> Once this is done, you can start adding pages.</source>
        <translation> 完成后即可开始添加页面。</translation>
    </message>
    <message>
        <source>Choose Your Cover Image...</source>
        <translation>选择封面图片...</translation>
    </message>
    <message>
        <source>Replace Your Cover Image...</source>
        <translation>替换封面图片...</translation>
    </message>
    <message>
        <source>Create Book from PDF...</source>
        <translation>从PDF创建图书...</translation>
    </message>
    <message>
        <source>Choose Your Cover image...</source>
        <translation>选择封面图片...</translation>
    </message>
    <message>
        <source>Could not read image - selected image file might be corrupt. Cover image is not updated. </source>
        <translation>无法读取图片，所选图片文件可能已损坏。封面图片未更新。 </translation>
    </message>
    <message>
        <source>Cover: %1</source>
        <translation>封面：%1</translation>
    </message>
    <message>
        <source>Replace Cover Image...</source>
        <translation>替换封面图片...</translation>
    </message>
    <message>
        <source>Importing Images from %1 &lt;br/&gt; Please wait, this may take a while...</source>
        <translation>正在从%1导入图片&lt;br/&gt;请稍候，这可能需要一段时间...</translation>
    </message>
    <message>
        <source>Cannot create your book because the selected PDF has only one page. Click OK if you want to use the PDF page as your book cover. Click Cancel if you want to choose another PDF to use for your book.</source>
        <translation>所选PDF只有一页，因此无法创建图书。如果要将此PDF页面用作图书封面，请单击“确定”。如果要为图书选择其他PDF，请单击“取消”。</translation>
    </message>
    <message>
        <source>The PDF you selected cannot be imported and may be damaged. Please select a different PDF.</source>
        <translation>无法导入所选PDF，该文件可能已损坏。请选择其他PDF。</translation>
    </message>
    <message>
        <source>&lt;table cellspacing=2&gt;&lt;tr&gt;&lt;td&gt;&lt;img src = &apos;:/icon/icons/checkmark icon v3.png&apos; width=12 height=12&gt;&lt;/td&gt;&lt;td&gt;&lt;div&gt;You can now start adding pages to your book. Pages can come from image files or from a PDF file. &lt;br/&gt;&lt;br/&gt;&lt;b&gt;TIP&lt;/b&gt;: If you select multiple images, they will be added in alphabetical order by filename. For best results, number your images sequentially (image 01, image 02, etc.).&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table cellspacing=2&gt;&lt;tr&gt;&lt;td&gt;&lt;img src = &apos;:/icon/icons/checkmark icon v3.png&apos; width=12 height=12&gt;&lt;/td&gt;&lt;td&gt;&lt;div&gt;现在可以开始向图书添加页面了。页面可以来自图片文件或PDF文件。&lt;br/&gt;&lt;br/&gt;&lt;b&gt;提示&lt;/b&gt;：如果选择多张图片，将按文件名的字母顺序添加。为获得最佳效果，请按顺序为图片编号（图片01、图片02等）。&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Could not open %1: it is not a regular file.</source>
        <translation>无法打开%1：它不是普通文件。</translation>
    </message>
    <message>
        <source>Image %1 was not taken as the cover: %2</source>
        <translation>图片%1未用作封面图片：%2</translation>
    </message>
</context>
<context>
    <name>ComicDesignView</name>
    <message>
        <source>Frame</source>
        <translation>框架</translation>
    </message>
    <message>
        <source>Detect Panels</source>
        <translation>检测分格</translation>
    </message>
    <message>
        <source>Auto Detect Panels</source>
        <translation>自动检测分格</translation>
    </message>
    <message>
        <source>Next Panel</source>
        <translation>下一分格</translation>
    </message>
    <message>
        <source>PreviousPane</source>
        <translation>上一分格</translation>
    </message>
    <message>
        <source>Previous Panel</source>
        <translation>上一分格</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>分格检测设置</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤消</translation>
    </message>
    <message>
        <source>SortPane</source>
        <translation>排序分格</translation>
    </message>
    <message>
        <source>Sort Panels</source>
        <translation>排序分格</translation>
    </message>
    <message>
        <source>Drag Tap Target</source>
        <translation>拖动点击区域</translation>
    </message>
    <message>
        <source>Panel View Auto Adjust</source>
        <translation>自动调整分格视图</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Show/Hide Properties</source>
        <translation>显示/隐藏属性</translation>
    </message>
    <message>
        <source>Edit Panel</source>
        <translation>编辑分格</translation>
    </message>
    <message>
        <source>Set Magnification Factor</source>
        <translation>设置放大倍数</translation>
    </message>
    <message>
        <source>Show Panel</source>
        <translation>显示分格</translation>
    </message>
    <message>
        <source>Edit CSS</source>
        <translation>编辑CSS</translation>
    </message>
    <message>
        <source>This page was not created using %1, so detecting panels will cause some information to be lost. Your image will be preserved.</source>
        <translation>此页面不是用%1创建的，因此检测分格会丢失部分信息。您的图片将保留。</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>是否继续？</translation>
    </message>
    <message>
        <source>Panel detection has already been done on this page.</source>
        <translation>已在此页面上检测过分格。</translation>
    </message>
    <message>
        <source>Do you want discard all these?</source>
        <translation>是否放弃所有这些分格？</translation>
    </message>
    <message>
        <source>Comic Toolbar</source>
        <translation>漫画书工具栏</translation>
    </message>
    <message>
        <source>Detecting Panels...</source>
        <translation>正在检测分格...</translation>
    </message>
    <message>
        <source>Panels could not be detected: the page image could not be read.</source>
        <translation>无法检测分格：无法读取页面图片。</translation>
    </message>
    <message>
        <source>No panels were found on this page.</source>
        <translation>在此页面上未找到分格。</translation>
    </message>
</context>
<context>
    <name>ComicImporterDialog</name>
    <message>
        <source>Import Comic</source>
        <translation>导入漫画书</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>New Page</source>
        <translation>新建页面</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>删除页面</translation>
    </message>
</context>
<context>
    <name>ConfirmationDialog</name>
    <message>
        <source>Learn More</source>
        <translation>了解详情</translation>
    </message>
</context>
<context>
    <name>ConsoleDock</name>
    <message>
        <source>Console</source>
        <translation>控制台</translation>
    </message>
</context>
<context>
    <name>ContentGate</name>
    <message>
        <source>it holds markup that is no page (a drawing, a feed, a transform or the like), which no page of a book is given</source>
        <translation>它包含的标记不是页面（绘图、订阅源、转换等），图书的页面不会获得此类内容</translation>
    </message>
    <message>
        <source>it is neither a picture, a font nor a stylesheet that the program reads</source>
        <translation>它不是程序读取的图片、字体或样式表</translation>
    </message>
    <message>
        <source>written in %1, it would not read back as the same text</source>
        <translation>以%1写入后，它将无法读回为相同的文本</translation>
    </message>
    <message>
        <source>the encoding it is written in, %1, cannot hold %2: write them as CSS escapes (such as %3) or leave them out</source>
        <translation>写入所用的编码%1无法容纳%2：请将其写为CSS转义序列（例如%3）或删除</translation>
    </message>
    <message>
        <source>it holds a picture or a font, not the text of a stylesheet</source>
        <translation>它包含图片或字体，而不是样式表的文本</translation>
    </message>
    <message>
        <source>it holds a character zero, which is no text</source>
        <translation>它包含零字符，这不是文本</translation>
    </message>
    <message>
        <source>some of its bytes are no text in %1, the encoding it is read in, and a save would change them</source>
        <translation>它的部分字节不是读取所用编码%1中的文本，保存会更改这些字节</translation>
    </message>
</context>
<context>
    <name>DeleteConfirmationBox</name>
    <message>
        <source>Delete Confirmation</source>
        <translation>确认删除</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note&lt;/b&gt;: Your file will be saved after deleting the page and you cannot undo the action.</source>
        <translation>&lt;b&gt;注意&lt;/b&gt;：删除页面后将保存文件，且此操作无法撤消。</translation>
    </message>
    <message>
        <source>Delete File Permanently</source>
        <translation>永久删除文件</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected page?</source>
        <translation>确定要删除所选页面吗？</translation>
    </message>
</context>
<context>
    <name>DeletePageDialog</name>
    <message>
        <source>Delete Page</source>
        <translation>删除页面</translation>
    </message>
    <message>
        <source>The selected page is a facing-page spread, with two page images placed side-by-side. Do you want to delete both sides of the spread or just one side?</source>
        <translation>所选页面为对页，两张页面图片并排放置。要删除两侧还是仅删除一侧？</translation>
    </message>
    <message>
        <source>Both Sides</source>
        <translation>两侧</translation>
    </message>
    <message>
        <source>The Left Side Only</source>
        <translation>仅左侧</translation>
    </message>
    <message>
        <source>The Right Side Only</source>
        <translation>仅右侧</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note&lt;/b&gt;:  Your file will be saved after deleting the page and you cannot undo the action.</source>
        <translation>&lt;b&gt;注意&lt;/b&gt;：删除页面后将保存文件，且此操作无法撤消。</translation>
    </message>
    <message>
        <source>Delete Page and Save</source>
        <translation>删除页面并保存</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note&lt;/b&gt;:  When you delete one side of a facing-page spread, all the following pages will be reordered. You cannot undo this action. You will need to re-import the page if you want to recover it.</source>
        <translation>&lt;b&gt;注意&lt;/b&gt;：删除对页中的一侧后，后面的所有页面都将重新排序。此操作无法撤消。如果要恢复该页面，需要重新导入。</translation>
    </message>
</context>
<context>
    <name>DesignView</name>
    <message>
        <source>This page cannot be shown: its markup could not be read as XHTML.</source>
        <translation>无法显示此页面：其标记无法作为XHTML读取。</translation>
    </message>
    <message>
        <source>The page %1 cannot be shown: its markup could not be read as XHTML.</source>
        <translation>无法显示%1：其标记无法作为XHTML读取。</translation>
    </message>
    <message>
        <source>The page %1 cannot be shown as it is: its HTML is not well-formed XHTML (line %2, column %3: %4). Correct it in the HTML tab; until then the page keeps its last well-formed version.</source>
        <translation>无法按原样显示%1：其HTML不是格式正确的XHTML（第%2行，第%3列：%4）。请在HTML视图中更正；在此之前，页面保留其最后一个格式正确的版本。</translation>
    </message>
    <message>
        <source>The page %1 is not shown: %2. The book keeps it as it is, in its place; delete it in the Page Manager, or mend its file and open the book again.</source>
        <translation>页面%1未显示：%2。图书按原样将其保留在原位；请在页面管理器中删除它，或修复其文件后重新打开图书。</translation>
    </message>
    <message>
        <source>The page %1 is not shown, so its stylesheets are not edited: %2.</source>
        <translation>页面%1未显示，因此不编辑其样式表：%2。</translation>
    </message>
    <message numerus="yes">
        <source>%1 gives %n picture(s) inline, in its markup; the program does not show a picture given so, and shows its sign for a picture not shown in its place.</source>
        <translation>
            <numerusform>%1在其标记中以内联方式给出%n张图片；本程序不显示这样给出的图片，并在其位置显示未显示图片的标志。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DesktopUtils</name>
    <message>
        <source>The file %1 could not be found.</source>
        <translation>找不到文件%1。</translation>
    </message>
    <message>
        <source>No program on this computer could open the file %1.</source>
        <translation>此计算机上没有程序能打开文件%1。</translation>
    </message>
    <message>
        <source>You can open it yourself with a program of your choice.</source>
        <translation>您可以自行选择程序打开它。</translation>
    </message>
    <message>
        <source>No program on this computer could open %1.</source>
        <translation>此计算机上没有程序能打开%1。</translation>
    </message>
    <message>
        <source>You can open the address yourself in a program of your choice.</source>
        <translation>您可以自行选择程序打开该地址。</translation>
    </message>
</context>
<context>
    <name>DontShowAgainDialog</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>不再显示</translation>
    </message>
</context>
<context>
    <name>EPub</name>
    <message>
        <source>OPF file NOT found in %1</source>
        <translation>在%1中未找到OPF文件</translation>
    </message>
    <message>
        <source>Unable to open container.xml</source>
        <translation>无法打开container.xml</translation>
    </message>
</context>
<context>
    <name>EPubImporter</name>
    <message>
        <source>Unable to open epub file. %1</source>
        <translation>无法打开EPUB文件。%1</translation>
    </message>
    <message>
        <source>Archive entry %1 was not extracted: it is not a safe relative file name.</source>
        <translation>未解压归档条目%1：它不是安全的相对文件名。</translation>
    </message>
    <message>
        <source>Archive entry %1 could not be extracted.</source>
        <translation>无法解压归档条目%1。</translation>
    </message>
    <message>
        <source>Archive entry %1 appears more than once: only its first copy was extracted.</source>
        <translation>归档条目%1出现多次：仅解压了第一份。</translation>
    </message>
    <message>
        <source>Some files could not be extracted to %1</source>
        <translation>部分文件无法解压到%1</translation>
    </message>
    <message>
        <source>Unable to open epub file. %1 holds no usable copy of %2, which the book needs.</source>
        <translation>无法打开EPUB文件。%1中没有图书所需的%2的可用副本。</translation>
    </message>
    <message>
        <source>Files successfully extracted to %1</source>
        <translation>文件已成功解压到%1</translation>
    </message>
    <message>
        <source>Unable to open epub file. %1 is not unpacked: %2.</source>
        <translation>无法打开EPUB文件。%1未解压：%2。</translation>
    </message>
</context>
<context>
    <name>FileBrowserTree</name>
    <message>
        <source>%1 is not shown: %2. The book keeps it as it is.</source>
        <translation>%1未显示：%2。图书按原样保留该页面。</translation>
    </message>
</context>
<context>
    <name>FileLimits</name>
    <message>
        <source>it is too large (%1); the program reads no file of its kind larger than %2</source>
        <translation>文件过大（%1）；本程序不读取大于%2的此类文件</translation>
    </message>
    <message numerus="yes">
        <source>its elements are nested too deep; the program reads no file whose elements nest more than %n level(s) deep</source>
        <translation>
            <numerusform>元素嵌套过深；本程序不读取元素嵌套超过%n层的文件</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileSelectWidget</name>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
</context>
<context>
    <name>FileTransaction</name>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>无法写入%1：%2</translation>
    </message>
    <message>
        <source>%1 is read-only: the save does not replace it.</source>
        <translation>%1为只读文件：保存不会替换它。</translation>
    </message>
    <message>
        <source>%1 lies outside the book folder: the save does not write there.</source>
        <translation>%1位于图书文件夹之外：保存不会写入该位置。</translation>
    </message>
</context>
<context>
    <name>FixedLayoutBookOPFValidator</name>
    <message>
        <source>Error: %1 not found!</source>
        <translation>错误：未找到%1！</translation>
    </message>
    <message>
        <source>Error: Not a Fixed Layout Book</source>
        <translation>错误：不是固定版式图书</translation>
    </message>
    <message>
        <source>Warning: %1 not found!</source>
        <translation>警告：未找到%1！</translation>
    </message>
    <message>
        <source>%1 is set to %2</source>
        <translation>%1已设置为%2</translation>
    </message>
</context>
<context>
    <name>FontManagerDockWidget</name>
    <message>
        <source>Font Manager</source>
        <translation>字体管理器</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Refresh list of fonts embedded in the book</source>
        <translation>刷新图书中嵌入字体的列表</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>应用更改</translation>
    </message>
    <message>
        <source>Font Face</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>Fallback Font</source>
        <translation>备用字体</translation>
    </message>
    <message>
        <source>Font Manager Controls</source>
        <translation>字体管理器控件</translation>
    </message>
    <message>
        <source>The stylesheet %1 is missing; its fonts are not listed.</source>
        <translation>样式表%1不存在；未列出其字体。</translation>
    </message>
    <message>
        <source>No Change</source>
        <translation>无更改</translation>
    </message>
    <message>
        <source>Refreshing the list of fonts...</source>
        <translation>正在刷新字体列表...</translation>
    </message>
    <message>
        <source>The stylesheet %1 lies outside the book folder and was not changed.</source>
        <translation>样式表%1位于图书文件夹之外，未做更改。</translation>
    </message>
    <message>
        <source>The stylesheet %1 is missing; skipped.</source>
        <translation>样式表%1不存在；已跳过。</translation>
    </message>
    <message>
        <source>The stylesheet %1 could not be written; it is unchanged.</source>
        <translation>无法写入样式表%1；该样式表未更改。</translation>
    </message>
    <message>
        <source>The package document could not be saved.</source>
        <translation>无法保存包文档。</translation>
    </message>
    <message>
        <source>Trying to add invalid font file %1</source>
        <translation>尝试添加无效的字体文件%1</translation>
    </message>
    <message>
        <source>The page %1 could not be read; the fonts it uses may be missing from the list.</source>
        <translation>无法读取页面%1；列表中可能缺少该页面使用的字体。</translation>
    </message>
    <message>
        <source>The stylesheet %1 is not read: %2. Its fonts are not listed, and the Font Manager leaves it as it is.</source>
        <translation>样式表%1未被读取：%2。未列出其字体，字体管理器不会更改它。</translation>
    </message>
    <message>
        <source>The stylesheet %1 is not read: %2. Nothing was changed.</source>
        <translation>样式表%1未被读取：%2。未做任何更改。</translation>
    </message>
    <message>
        <source>With the change the stylesheet %1 would be larger than the program reads: %2. Nothing was changed.</source>
        <translation>更改后样式表%1将超过本程序可读取的大小：%2。未做任何更改。</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>无法读取</translation>
    </message>
    <message>
        <source>With the change the stylesheet %1 cannot be written: %2. Nothing was changed.</source>
        <translation>更改后无法写入样式表%1：%2。未做任何更改。</translation>
    </message>
</context>
<context>
    <name>FontSizeController</name>
    <message>
        <source>Font Size</source>
        <translation>字号</translation>
    </message>
    <message>
        <source>Increase Font Size</source>
        <translation>增大字号</translation>
    </message>
    <message>
        <source>Decrease Font Size</source>
        <translation>减小字号</translation>
    </message>
</context>
<context>
    <name>HTMLViewTab</name>
    <message>
        <source>%1 cannot be shown as it is: its HTML is not well-formed XHTML (line %2, column %3: %4). Your text stays in the HTML tab for you to correct; until then the page keeps its last well-formed version.</source>
        <translation>无法按原样显示%1：其HTML不是格式正确的XHTML（第%2行，第%3列：%4）。您的文本保留在HTML视图中供您更正；在此之前，页面保留其最后一个格式正确的版本。</translation>
    </message>
    <message>
        <source>The page %1 is not shown: %2. The book keeps it as it is.</source>
        <translation>页面%1未显示：%2。图书按原样保留该页面。</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
</context>
<context>
    <name>HtmlDependenciesTracker</name>
    <message>
        <source>The copy of %1 to %2 was cut short (%3) and removed.</source>
        <translation>%1到%2的复制被中断（%3），副本已删除。</translation>
    </message>
    <message>
        <source>The files the page %1 names are not copied: %2.</source>
        <translation>页面%1引用的文件未被复制：%2。</translation>
    </message>
</context>
<context>
    <name>ImageManager</name>
    <message>
        <source>Select an image and click on Replace button to replace the image    </source>
        <translation>选择图片并单击“替换图片”按钮即可替换该图片    </translation>
    </message>
    <message>
        <source>Replace Image</source>
        <translation>替换图片</translation>
    </message>
</context>
<context>
    <name>ImageManagerDock</name>
    <message>
        <source>Image Manager</source>
        <translation>图片管理器</translation>
    </message>
    <message>
        <source>Only images inside the book folder can be replaced.</source>
        <translation>只能替换图书文件夹中的图片。</translation>
    </message>
    <message>
        <source>Choose Image to Replace</source>
        <translation>选择用于替换的图片</translation>
    </message>
    <message>
        <source>Images (*.%1)</source>
        <translation>图片 (*.%1)</translation>
    </message>
    <message>
        <source>This is a higher resolution image. Try replacing image with resolution lower than 1200 X 1920.</source>
        <translation>此图片分辨率过高。请尝试替换为分辨率低于1200 x 1920的图片。</translation>
    </message>
    <message>
        <source>This image has different aspect ratio than that of the original image. It may cause problems. Do you still want to continue?</source>
        <translation>此图片的宽高比与原始图片不同，可能会导致问题。是否仍要继续？</translation>
    </message>
    <message>
        <source>The image %1 cannot be read: %2. Choose another image file.</source>
        <translation>无法读取图片%1：%2。请选择其他图片文件。</translation>
    </message>
</context>
<context>
    <name>KidsBookDesignView</name>
    <message>
        <source>%1 is shown, but it cannot be edited: the program&apos;s editing did not start on it.</source>
        <translation>%1已显示，但无法编辑：程序的编辑功能未能在其上启动。</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>添加文本</translation>
    </message>
    <message>
        <source>Add Text to Page</source>
        <translation>向页面添加文本</translation>
    </message>
    <message>
        <source>Add Pop-Up</source>
        <translation>添加弹出框</translation>
    </message>
    <message>
        <source>Add Pop-up to Page</source>
        <translation>向页面添加弹出框</translation>
    </message>
    <message>
        <source>Delete Pop-Up</source>
        <translation>删除弹出框</translation>
    </message>
    <message>
        <source>Delete Pop-Up and Text</source>
        <translation>删除弹出框和文本</translation>
    </message>
    <message>
        <source>Delete Text</source>
        <translation>删除文本</translation>
    </message>
    <message>
        <source>Create Pop-up</source>
        <translation>创建弹出框</translation>
    </message>
    <message>
        <source>Auto Detect Text</source>
        <translation>自动识别文本</translation>
    </message>
    <message>
        <source>Detect text inside Pop -Up</source>
        <translation>识别弹出框中的文本</translation>
    </message>
    <message>
        <source>Edit CSS</source>
        <translation>编辑CSS</translation>
    </message>
    <message>
        <source>The page editor could not give back page %1; the page is left as it was.</source>
        <translation>页面编辑器无法返回页面%1；该页面保持原样。</translation>
    </message>
    <message>
        <source>This creates a box on the page that your readers double-tap to open a text pop-up. The pop-up contains larger text for easier reading on smaller devices.</source>
        <translation>此操作会在页面上创建一个框，读者双击该框即可打开文字弹出框。弹出框中的文字较大，便于在较小的设备上阅读。</translation>
    </message>
    <message>
        <source>To add text to the pop-up, click the View Pop-Up button.</source>
        <translation>要向弹出框添加文本，请单击“查看弹出框”按钮。</translation>
    </message>
</context>
<context>
    <name>KidsBookDetailsPage</name>
    <message>
        <source>Please specify an empty folder.</source>
        <translation>请指定一个空文件夹。</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation>创建新的儿童图书</translation>
    </message>
    <message>
        <source>Provide Your Book Details</source>
        <translation>图书详细信息</translation>
    </message>
    <message>
        <source>Provide details about your book:</source>
        <translation>请提供图书的详细信息：</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>标题：</translation>
    </message>
    <message>
        <source>required</source>
        <translation>必填</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>作者：</translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation>出版商：</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>可选</translation>
    </message>
    <message>
        <source>What is the Language of your book?</source>
        <translation>您的图书使用什么语言？</translation>
    </message>
    <message>
        <source>Please select language of the book</source>
        <translation>请选择图书的语言</translation>
    </message>
    <message>
        <source>Where do you want to save your book?</source>
        <translation>您要将图书保存在哪里？</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>文件夹：</translation>
    </message>
    <message>
        <source>Select Folder for Kids Book</source>
        <translation>选择儿童图书的文件夹</translation>
    </message>
    <message>
        <source>The language of your book will determine defaults for various book settings.</source>
        <translation>图书的语言将决定各项图书设置的默认值。</translation>
    </message>
    <message>
        <source>A character you typed is not supported in a book title. The character has been removed.</source>
        <translation>图书标题不支持您输入的某个字符。该字符已被删除。</translation>
    </message>
</context>
<context>
    <name>KidsBookMetadataDialog</name>
    <message>
        <source>Metadata &amp; Settings</source>
        <translation>元数据和设置</translation>
    </message>
    <message>
        <source>Book Details</source>
        <translation>图书详细信息</translation>
    </message>
    <message>
        <source>Book Orientation &amp; Layout</source>
        <translation>图书方向和版式</translation>
    </message>
    <message>
        <source>Cover Image</source>
        <translation>封面图片</translation>
    </message>
</context>
<context>
    <name>KidsBookOrientationPage</name>
    <message>
        <source>Landscape</source>
        <translation>横向</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>纵向</translation>
    </message>
    <message>
        <source>Two images side-by-side</source>
        <translation>两张图片并排</translation>
    </message>
    <message>
        <source>One image at a time</source>
        <translation>每次一张图片</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>右侧</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>左侧</translation>
    </message>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation>创建新的儿童图书</translation>
    </message>
    <message>
        <source>Choose Your Book Layout</source>
        <translation>图书版式</translation>
    </message>
    <message>
        <source>Is your book in landscape or portrait orientation?</source>
        <translation>您的图书是横向还是纵向？</translation>
    </message>
    <message>
        <source>How do you want your page images displayed on a Velbin?</source>
        <translation>您希望页面图片在Velbin上如何显示？</translation>
    </message>
    <message>
        <source>Do you want your first page image on the right side or the left side?</source>
        <translation>您希望第一张页面图片位于右侧还是左侧？</translation>
    </message>
</context>
<context>
    <name>KidsBookToolbar</name>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>添加文本</translation>
    </message>
    <message>
        <source>Add text to page</source>
        <translation>向页面添加文本</translation>
    </message>
    <message>
        <source>Add Pop-Up</source>
        <translation>添加弹出框</translation>
    </message>
    <message>
        <source>Add pop-up to page</source>
        <translation>向页面添加弹出框</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>左对齐</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>居中</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>右对齐</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>两端对齐</translation>
    </message>
</context>
<context>
    <name>LanguageNames</name>
    <message>
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message>
        <source>German</source>
        <translation>德语</translation>
    </message>
    <message>
        <source>French</source>
        <translation>法语</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>意大利语</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>西班牙语</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日语</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>葡萄牙语</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>俄语</translation>
    </message>
    <message>
        <source>Afrikaans</source>
        <translation>南非荷兰语</translation>
    </message>
    <message>
        <source>Alsatian</source>
        <translation>阿尔萨斯语</translation>
    </message>
    <message>
        <source>Bokmål Norwegian</source>
        <translation>挪威语（博克马尔）</translation>
    </message>
    <message>
        <source>Breton</source>
        <translation>布列塔尼语</translation>
    </message>
    <message>
        <source>Cornish</source>
        <translation>康沃尔语</translation>
    </message>
    <message>
        <source>Corsican</source>
        <translation>科西嘉语</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>丹麦语</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>荷兰语</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>芬兰语</translation>
    </message>
    <message>
        <source>Frisian</source>
        <translation>弗里西语</translation>
    </message>
    <message>
        <source>Northern Frisian</source>
        <translation>北弗里西语</translation>
    </message>
    <message>
        <source>Eastern Frisian</source>
        <translation>东弗里西语</translation>
    </message>
    <message>
        <source>Irish</source>
        <translation>爱尔兰语</translation>
    </message>
    <message>
        <source>Luxembourgish</source>
        <translation>卢森堡语</translation>
    </message>
    <message>
        <source>Manx</source>
        <translation>马恩岛语</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>挪威语</translation>
    </message>
    <message>
        <source>Nynorsk Norwegian</source>
        <translation>挪威语（尼诺斯克）</translation>
    </message>
    <message>
        <source>Romansh</source>
        <translation>罗曼什语</translation>
    </message>
    <message>
        <source>Scots</source>
        <translation>苏格兰语</translation>
    </message>
    <message>
        <source>Scottish Gaelic</source>
        <translation>苏格兰盖尔语</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>瑞典语</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>冰岛语</translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation>威尔士语</translation>
    </message>
    <message>
        <source>Provençal</source>
        <translation>普罗旺斯语</translation>
    </message>
</context>
<context>
    <name>MagFactorDialog</name>
    <message>
        <source>Set Magnification</source>
        <translation>设置放大倍数</translation>
    </message>
    <message>
        <source>Panel Magnification Level</source>
        <translation>分格放大倍数</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>125%</source>
        <translation>125%</translation>
    </message>
    <message>
        <source>150%</source>
        <translation>150%</translation>
    </message>
    <message>
        <source>250%</source>
        <translation>250%</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Welcome</source>
        <translation>欢迎</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>设计</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>HTML Preview</source>
        <translation>HTML预览</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source> Edit</source>
        <translation> 编辑</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>Comics</source>
        <translation>漫画</translation>
    </message>
    <message>
        <source>Device Mode</source>
        <translation>设备模式</translation>
    </message>
    <message>
        <source>&amp;Book Preview</source>
        <translation>图书预览(&amp;B)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>File Toolbar</source>
        <translation>文件工具栏</translation>
    </message>
    <message>
        <source>View Toolbar</source>
        <translation>视图工具栏</translation>
    </message>
    <message>
        <source>New Comic Book...</source>
        <translation>新建漫画书...</translation>
    </message>
    <message>
        <source>New Kids&apos; Book...</source>
        <translation>新建儿童图书...</translation>
    </message>
    <message>
        <source>New Kids&apos; Book</source>
        <translation>新建儿童图书</translation>
    </message>
    <message>
        <source>Open ...</source>
        <translation>打开...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save for Publishing...</source>
        <translation>保存以供发布...</translation>
    </message>
    <message>
        <source>Save for Publishing</source>
        <translation>保存以供发布</translation>
    </message>
    <message>
        <source>Close Book</source>
        <translation>关闭图书</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Page Manager</source>
        <translation>页面管理器</translation>
    </message>
    <message>
        <source>Toggle Page Manager</source>
        <translation>显示/隐藏页面管理器</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>控制台</translation>
    </message>
    <message>
        <source>Toggle Console</source>
        <translation>显示/隐藏控制台</translation>
    </message>
    <message>
        <source>Html View</source>
        <translation>HTML视图</translation>
    </message>
    <message>
        <source>Show/Hide Html View</source>
        <translation>显示/隐藏HTML视图</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Show/Hide Preview</source>
        <translation>显示/隐藏预览</translation>
    </message>
    <message>
        <source>viewPortrait</source>
        <translation>纵向视图</translation>
    </message>
    <message>
        <source>Portrait View</source>
        <translation>纵向视图</translation>
    </message>
    <message>
        <source>viewLandscape</source>
        <translation>横向视图</translation>
    </message>
    <message>
        <source>Landscape View</source>
        <translation>横向视图</translation>
    </message>
    <message>
        <source>PreviousPane</source>
        <translation>上一分格</translation>
    </message>
    <message>
        <source>Previous Panel</source>
        <translation>上一分格</translation>
    </message>
    <message>
        <source>NextPane</source>
        <translation>下一分格</translation>
    </message>
    <message>
        <source>Next Panel</source>
        <translation>下一分格</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>分格检测设置</translation>
    </message>
    <message>
        <source>Detect Velbin Panels in all Pages</source>
        <translation>在所有页面中检测Velbin分格</translation>
    </message>
    <message>
        <source>Add Font</source>
        <translation>添加字体</translation>
    </message>
    <message>
        <source>Create Book Preview...</source>
        <translation>创建图书预览...</translation>
    </message>
    <message>
        <source>Create Book Preview</source>
        <translation>创建图书预览</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>用户指南</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>About Storiola</source>
        <translation>关于Storiola</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>发送反馈</translation>
    </message>
    <message>
        <source>Report Usage Metrics</source>
        <translation>报告使用情况统计</translation>
    </message>
    <message>
        <source>Enable and Disable Usage Metrics Reporting</source>
        <translation>启用或禁用使用情况统计报告</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>Detecting panels will remove all existing Velbin Panels across the book. Do you wish to proceed?</source>
        <translation>检测分格将删除整本图书中所有现有的Velbin分格。是否继续？</translation>
    </message>
    <message>
        <source>Detecting Panels...</source>
        <translation>正在检测分格...</translation>
    </message>
    <message>
        <source>Font Files (*.ttf *.otf)</source>
        <translation>字体文件 (*.ttf *.otf)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>English</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>关于%1</translation>
    </message>
    <message>
        <source>%1 - %2 Feedback</source>
        <translation>反馈：%1 - %2</translation>
    </message>
    <message>
        <source>Application : %1 

 We always appreciate your feedback.

 If you are reporting a problem with the application, please describe the steps you took when you encountered the problem.</source>
        <translation>应用程序：%1 

 我们始终重视您的反馈。

 如果您要报告应用程序的问题，请描述遇到问题时您执行的操作步骤。</translation>
    </message>
    <message>
        <source>No mail program could be started to send your feedback to %1.</source>
        <translation>无法启动邮件程序将您的反馈发送到%1。</translation>
    </message>
    <message>
        <source>Please write to that address yourself.</source>
        <translation>请您自行发送邮件到该地址。</translation>
    </message>
    <message>
        <source>The font %1 was not added: %2. Nothing of the book was changed.</source>
        <translation>未添加字体%1：%2。图书未做任何更改。</translation>
    </message>
</context>
<context>
    <name>MangaDesignView</name>
    <message>
        <source>Frame</source>
        <translation>框架</translation>
    </message>
    <message>
        <source>Manga Toolbar</source>
        <translation>日式漫画工具栏</translation>
    </message>
</context>
<context>
    <name>MetaDataPage</name>
    <message>
        <source>Please specify an empty folder.</source>
        <translation>请指定一个空文件夹。</translation>
    </message>
    <message>
        <source>Create a New Book</source>
        <translation>创建新图书</translation>
    </message>
    <message>
        <source>Metadata &amp; Settings</source>
        <translation>元数据和设置</translation>
    </message>
    <message>
        <source>Metadata and Cover Image</source>
        <translation>元数据和封面图片</translation>
    </message>
    <message>
        <source>Title *</source>
        <translation>标题 *</translation>
    </message>
    <message>
        <source>Author *</source>
        <translation>作者 *</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>出版商</translation>
    </message>
    <message>
        <source>Cover Image *</source>
        <translation>封面图片 *</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Where would you like to save your new book?</source>
        <translation>您要将新图书保存在哪里？</translation>
    </message>
    <message>
        <source>Location *</source>
        <translation>位置 *</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>高级设置</translation>
    </message>
    <message>
        <source>HTML TOC</source>
        <translation>HTML目录</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation>边框宽度</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>边框颜色</translation>
    </message>
    <message>
        <source>Velbin Panels</source>
        <translation>Velbin分格</translation>
    </message>
    <message>
        <source>Virtual Panel Movement</source>
        <translation>虚拟分格移动方向</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>水平</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source>Virtual Panels</source>
        <translation>虚拟分格</translation>
    </message>
    <message>
        <source>Title is mandatory!</source>
        <translation>标题为必填项！</translation>
    </message>
    <message>
        <source>Author is mandatory!</source>
        <translation>作者为必填项！</translation>
    </message>
    <message>
        <source>Please specify a cover image</source>
        <translation>请指定封面图片</translation>
    </message>
    <message>
        <source>Invalid color!</source>
        <translation>颜色无效！</translation>
    </message>
    <message>
        <source>A cover image is required. You can change the cover image later if you prefer.</source>
        <translation>必须提供封面图片。如有需要，您可以稍后更改封面图片。</translation>
    </message>
    <message>
        <source>Choose Cover image</source>
        <translation>选择封面图片</translation>
    </message>
    <message>
        <source>Choose HTML TOC</source>
        <translation>选择HTML目录</translation>
    </message>
    <message>
        <source>HTML (*.html *.htm *.xhtml)</source>
        <translation>HTML (*.html *.htm *.xhtml)</translation>
    </message>
    <message>
        <source>Select Folder for Comic</source>
        <translation>选择漫画书的文件夹</translation>
    </message>
    <message>
        <source>WARNING : Border Styles will work only with pages created with %1</source>
        <translation>警告：边框样式仅适用于用%1创建的页面</translation>
    </message>
    <message>
        <source>Could not open %1: it is not a regular file.</source>
        <translation>无法打开%1：它不是普通文件。</translation>
    </message>
</context>
<context>
    <name>NcxDocument</name>
    <message>
        <source>the file cannot be opened</source>
        <translation>无法打开该文件</translation>
    </message>
    <message>
        <source>%1 on line %2 at column %3</source>
        <translation>%1（第%2行，第%3列）</translation>
    </message>
</context>
<context>
    <name>OPFDocument</name>
    <message>
        <source>OPF parse error: %1 on line %2 at column %3</source>
        <translation>OPF解析错误：第%2行第%3列，%1</translation>
    </message>
</context>
<context>
    <name>OpenBookThread</name>
    <message>
        <source>Could not open %1. Valid OPF not found.</source>
        <translation>无法打开%1。未找到有效的OPF。</translation>
    </message>
    <message>
        <source>The folder %1 already exists and is not empty, so the book was not copied there: it was opened from %2.</source>
        <translation>文件夹%1已存在且不为空，因此图书未复制到该处：图书是从%2打开的。</translation>
    </message>
    <message>
        <source>The book could not be copied to %1: it was opened from %2.</source>
        <translation>无法将图书复制到%1：图书是从%2打开的。</translation>
    </message>
    <message>
        <source>Could not open %1: it is not a regular file.</source>
        <translation>无法打开%1：它不是普通文件。</translation>
    </message>
</context>
<context>
    <name>PageToolbar</name>
    <message>
        <source>Page Toolbar</source>
        <translation>页面工具栏</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>页面</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Page Property</source>
        <translation>页面属性</translation>
    </message>
    <message>
        <source>Edit to change page order</source>
        <translation>编辑以更改页面顺序</translation>
    </message>
    <message>
        <source>Edit to change page name in NCX</source>
        <translation>编辑以更改NCX中的页面名称</translation>
    </message>
    <message>
        <source>Select to change page properties in Spine</source>
        <translation>选择以更改spine中的页面属性</translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation>默认页面</translation>
    </message>
    <message>
        <source>Facing Page Left</source>
        <translation>对页（左）</translation>
    </message>
    <message>
        <source>Facing Page Right</source>
        <translation>对页（右）</translation>
    </message>
    <message>
        <source>Double Page Spread - Left</source>
        <translation>跨页（左）</translation>
    </message>
    <message>
        <source>Double Page Spread - Right</source>
        <translation>跨页（右）</translation>
    </message>
</context>
<context>
    <name>PaneDetectionSettingsDialog</name>
    <message>
        <source>Panel Detection Settings</source>
        <translation>分格检测设置</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Override Book level setting</source>
        <translation>覆盖图书级设置</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>背景色：</translation>
    </message>
    <message>
        <source>Exclude from Panel Detection</source>
        <translation>从分格检测中排除</translation>
    </message>
    <message>
        <source>Left Margin:</source>
        <translation>左边距：</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Right Margin</source>
        <translation>右边距</translation>
    </message>
    <message>
        <source>Top Margin</source>
        <translation>上边距</translation>
    </message>
    <message>
        <source>Bottom Margin</source>
        <translation>下边距</translation>
    </message>
    <message>
        <source>Merge Overlapping  Rectangles</source>
        <translation>合并重叠的矩形</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>页面：</translation>
    </message>
</context>
<context>
    <name>PanelManagerDock</name>
    <message>
        <source>Panel Manager</source>
        <translation>分格管理器</translation>
    </message>
    <message>
        <source>Delete Panel</source>
        <translation>删除分格</translation>
    </message>
    <message>
        <source>Delete All Panels</source>
        <translation>删除所有分格</translation>
    </message>
    <message>
        <source>Panel Manager Controls</source>
        <translation>分格管理器控件</translation>
    </message>
</context>
<context>
    <name>PanelManagerTree</name>
    <message>
        <source>Delete Panel View and Text</source>
        <translation>删除分格视图和文本</translation>
    </message>
    <message>
        <source>Panel Number: </source>
        <translation>分格编号： </translation>
    </message>
    <message>
        <source>Delete Panel</source>
        <translation>删除分格</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all the panels?</source>
        <translation>确定要删除所有分格吗？</translation>
    </message>
    <message>
        <source>Delete All Panels</source>
        <translation>删除所有分格</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this panel?</source>
        <translation>确定要删除此分格吗？</translation>
    </message>
</context>
<context>
    <name>PanelSelectionPage</name>
    <message>
        <source>Create a New Book</source>
        <translation>创建新图书</translation>
    </message>
    <message>
        <source>Panel Selection</source>
        <translation>分格选择</translation>
    </message>
    <message>
        <source>What is the Language of your Book?</source>
        <translation>您的图书使用什么语言？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>(Recommended) </source>
        <translation>（推荐） </translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Would you like to create Velbin Panel View?</source>
        <translation>是否要创建Velbin分格视图？</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>纵向</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>横向</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>不锁定</translation>
    </message>
    <message>
        <source>What is the orientation of your book?</source>
        <translation>您的图书是什么方向？</translation>
    </message>
    <message>
        <source>Left-to-Right</source>
        <translation>从左到右</translation>
    </message>
    <message>
        <source>Right-to-Left</source>
        <translation>从右到左</translation>
    </message>
    <message>
        <source>What is the page turn direction of your book?</source>
        <translation>您的图书的翻页方向是什么？</translation>
    </message>
    <message>
        <source>What is the canvas size of your book (original resolution)?</source>
        <translation>您的图书的画布大小（原始分辨率）是多少？</translation>
    </message>
    <message>
        <source>w:</source>
        <translation>宽：</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>h:</source>
        <translation>高：</translation>
    </message>
    <message>
        <source>Yes  (Minimum 2GB of RAM is required for this feature)</source>
        <translation>是  （此功能至少需要2GB内存）</translation>
    </message>
    <message>
        <source>Would you like to add HD Images? </source>
        <translation>是否要添加高清图片？ </translation>
    </message>
    <message>
        <source>Please select language of the book</source>
        <translation>请选择图书的语言</translation>
    </message>
    <message>
        <source>The language of your book will determine defaults for various book settings.</source>
        <translation>图书的语言将决定各项图书设置的默认值。</translation>
    </message>
    <message>
        <source>For page turn direction, select Left-to-Right or Right-to-Left based on the direction you want your readers to turn pages.</source>
        <translation>对于翻页方向，请根据您希望读者翻页的方向选择“从左到右”或“从右到左”。</translation>
    </message>
    <message>
        <source>Original resolution size reflects the full dimensions of the image. The default values are width: 1200 px, height: 1920 px. &lt;br/&gt;The maximum value permitted for either setting is 1920 px. If the image dimensions are wider or taller than 1920 px, please enter scaled down values in correct aspect ratio of your images. Velbin will maintain aspect ratio for your book based on values you enter.</source>
        <translation>原始分辨率反映图片的完整尺寸。默认值为宽度1200 px、高度1920 px。&lt;br/&gt;两项设置允许的最大值均为1920 px。如果图片的宽度或高度超过1920 px，请按图片的正确宽高比输入缩小后的值。Velbin将根据您输入的值保持图书的宽高比。</translation>
    </message>
    <message>
        <source>This will let you use HD Images when adding pages to your Velbin book. Minumum 2GB of RAM is required for this feature</source>
        <translation>这样，您在向Velbin图书添加页面时可以使用高清图片。此功能至少需要2GB内存</translation>
    </message>
</context>
<context>
    <name>PanelToolBar</name>
    <message>
        <source>Panel View:</source>
        <translation>分格视图：</translation>
    </message>
    <message>
        <source>Active Area:</source>
        <translation>活动区域：</translation>
    </message>
    <message>
        <source>Panel Toolbar</source>
        <translation>分格工具栏</translation>
    </message>
    <message>
        <source>x(px) :</source>
        <translation>x (px)：</translation>
    </message>
    <message>
        <source>y(px) :</source>
        <translation>y (px)：</translation>
    </message>
    <message>
        <source>width (px) :</source>
        <translation>宽度 (px)：</translation>
    </message>
    <message>
        <source>height (px) :</source>
        <translation>高度 (px)：</translation>
    </message>
</context>
<context>
    <name>PictureGuard</name>
    <message>
        <source>Books cannot be opened: a part of Storiola is missing or cannot be loaded (%1). Without it, an image in a book could make Storiola read files outside the book. Please install Storiola again.</source>
        <translation>无法打开图书：Storiola的一部分缺失或无法加载（%1）。缺少它时，图书中的图片可能使Storiola读取图书以外的文件。请重新安装Storiola。</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <source>it is empty</source>
        <translation>文件为空</translation>
    </message>
    <message>
        <source>it is an icon file; the program reads pictures in PNG, JPEG, TIFF, PPM, BMP and GIF only</source>
        <translation>它是图标文件；本程序只读取PNG、JPEG、TIFF、PPM、BMP和GIF格式的图片</translation>
    </message>
    <message>
        <source>it is an SVG drawing; the program reads pictures in PNG, JPEG, TIFF, PPM, BMP and GIF only</source>
        <translation>它是SVG绘图；本程序只读取PNG、JPEG、TIFF、PPM、BMP和GIF格式的图片</translation>
    </message>
    <message>
        <source>it is a WebP picture; the program reads pictures in PNG, JPEG, TIFF, PPM, BMP and GIF only</source>
        <translation>它是WebP图片；本程序只读取PNG、JPEG、TIFF、PPM、BMP和GIF格式的图片</translation>
    </message>
    <message>
        <source>it is a PDF document; the program reads pictures in PNG, JPEG, TIFF, PPM, BMP and GIF only</source>
        <translation>它是PDF文档；本程序只读取PNG、JPEG、TIFF、PPM、BMP和GIF格式的图片</translation>
    </message>
    <message>
        <source>it is in another format; the program reads pictures in PNG, JPEG, TIFF, PPM, BMP and GIF only</source>
        <translation>它是其他格式；本程序只读取PNG、JPEG、TIFF、PPM、BMP和GIF格式的图片</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>it cannot be opened</source>
        <translation>无法打开</translation>
    </message>
    <message>
        <source>it is too large (%1); the program reads no picture larger than %2</source>
        <translation>图片过大（%1）；本程序不读取大于%2的图片</translation>
    </message>
    <message>
        <source>it lies outside the book folder</source>
        <translation>它位于图书文件夹之外</translation>
    </message>
    <message numerus="yes">
        <source>it measures %1 × %2; the program takes no page image of more than %n million pixels</source>
        <translation>
            <numerusform>它的尺寸为%1 × %2；本程序不使用超过%n兆像素的页面图片</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Open a book with: Launcher &lt;book.quib&gt;</source>
        <translation>打开图书的方法：Launcher &lt;book.quib&gt;</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>This book cannot be shown. %1</source>
        <translation>无法显示此图书。%1</translation>
    </message>
    <message>
        <source>This book has no pages.</source>
        <translation>此图书没有页面。</translation>
    </message>
    <message>
        <source>This page has no picture.</source>
        <translation>此页面没有图片。</translation>
    </message>
    <message>
        <source>This page&apos;s picture is unreadable.</source>
        <translation>无法读取此页面的图片。</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>第%1页，共%2页</translation>
    </message>
    <message>
        <source>This page&apos;s picture is not shown: %1</source>
        <translation>此页面的图片不予显示：%1</translation>
    </message>
    <message>
        <source>This page is not shown: %1</source>
        <translation>此页面不予显示：%1</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>无法读取它</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) that the page gives inline not shown</source>
        <translation>
            <numerusform>页面以内联方式给出的%n张图片未显示</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PropertiesDock</name>
    <message>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>New Class</source>
        <translation>新建类</translation>
    </message>
    <message>
        <source>New Style</source>
        <translation>新建样式</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Deletes Current Item</source>
        <translation>删除当前项</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Properties Toolbar</source>
        <translation>属性工具栏</translation>
    </message>
</context>
<context>
    <name>PropertiesTree</name>
    <message>
        <source>Classes</source>
        <translation>类</translation>
    </message>
    <message>
        <source>Styles</source>
        <translation>样式</translation>
    </message>
    <message>
        <source>New Class</source>
        <translation>新建类</translation>
    </message>
    <message>
        <source>New Style</source>
        <translation>新建样式</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Comic Book</source>
        <translation>漫画书</translation>
    </message>
    <message>
        <source>Kids&apos; Book</source>
        <translation>儿童图书</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>图书</translation>
    </message>
    <message>
        <source>Page Specific CSS</source>
        <translation>页面专用CSS</translation>
    </message>
</context>
<context>
    <name>QWizard</name>
    <message>
        <source>Go Back</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Start Adding Pages</source>
        <translation>开始添加页面</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel?</source>
        <translation>确定要取消吗？</translation>
    </message>
</context>
<context>
    <name>Quib</name>
    <message>
        <source>Internal Error: %1</source>
        <translation>内部错误：%1</translation>
    </message>
    <message>
        <source>Error: Source Not Found in %1</source>
        <translation>错误：在%1中未找到源</translation>
    </message>
    <message>
        <source>Error: Source not found!</source>
        <translation>错误：未找到源！</translation>
    </message>
</context>
<context>
    <name>QuibImporter</name>
    <message>
        <source>Opening Quib: </source>
        <translation>正在打开Quib： </translation>
    </message>
    <message>
        <source>Quib Opened: %1</source>
        <translation>已打开Quib：%1</translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>it lies outside the book folder</source>
        <translation>它位于图书文件夹之外</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>its stylesheet %1 lies outside the book folder</source>
        <translation>其样式表%1位于图书文件夹之外</translation>
    </message>
    <message>
        <source>its stylesheet %1 is not a regular file</source>
        <translation>其样式表%1不是普通文件</translation>
    </message>
    <message>
        <source>its stylesheet %1 is not read: %2</source>
        <translation>其样式表%1未被读取：%2</translation>
    </message>
    <message>
        <source>it would take %1 as the program writes it; the program reads no file of its kind larger than %2</source>
        <translation>按程序写入的形式它将占用%1；程序不读取大于%2的此类文件</translation>
    </message>
    <message>
        <source>it is written in %1; the program reads a file of its kind only in UTF-8 or UTF-16</source>
        <translation>它以%1编写；程序只读取UTF-8或UTF-16格式的此类文件</translation>
    </message>
    <message>
        <source>its document type declares entities or attributes of its own, which the program does not read in a file of its kind</source>
        <translation>其文档类型声明了自己的实体或属性，程序不会在此类文件中读取它们</translation>
    </message>
    <message>
        <source>its declaration names the encoding %1, which does not read its own first bytes; the program reads no such file</source>
        <translation>其声明指定了编码%1，而该编码无法读取其自身的开头字节；本程序不读取这样的文件</translation>
    </message>
    <message>
        <source>it gives inline what is no picture the program reads</source>
        <translation>它以内联方式给出了本程序读取的图片以外的内容</translation>
    </message>
    <message>
        <source>it names a stylesheet instruction (xml-stylesheet), which the program applies to no page</source>
        <translation>它指定了样式表指令（xml-stylesheet），本程序不会将其应用于任何页面</translation>
    </message>
</context>
<context>
    <name>RichTextToolbar</name>
    <message>
        <source>Rich Text Toolbar</source>
        <translation>富文本工具栏</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>字体系列</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>粗体</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>下划线</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>文字颜色</translation>
    </message>
    <message>
        <source>Insert Image</source>
        <translation>插入图片</translation>
    </message>
    <message>
        <source>Line Height</source>
        <translation>行高</translation>
    </message>
    <message>
        <source>Letter Spacing</source>
        <translation>字间距</translation>
    </message>
    <message>
        <source>Insert Images</source>
        <translation>插入图片</translation>
    </message>
    <message>
        <source>Image Files (*jpg *.jpeg *.png *.bmp)</source>
        <translation>图片文件 (*jpg *.jpeg *.png *.bmp)</translation>
    </message>
    <message>
        <source>The image %1 could not be copied into the book, so it was not inserted.</source>
        <translation>无法将图片%1复制到图书中，因此未插入该图片。</translation>
    </message>
    <message>
        <source>Could not open %1: it is not a regular file.</source>
        <translation>无法打开%1：它不是普通文件。</translation>
    </message>
</context>
<context>
    <name>ScaleImageThread</name>
    <message>
        <source>Please wait. An image is still being processed.</source>
        <translation>请稍候。仍在处理图片。</translation>
    </message>
</context>
<context>
    <name>SearchToolBar</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Enter Keyword</source>
        <translation>输入关键字</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
</context>
<context>
    <name>ServedFile</name>
    <message>
        <source>it is a page, which the program shows inside no other page</source>
        <translation>这是一个页面，本程序不会在其他页面中显示页面</translation>
    </message>
    <message numerus="yes">
        <source>it measures %1 × %2; the program shows no picture of more than %n million pixels</source>
        <translation>
            <numerusform>它的尺寸为%1 × %2；本程序不显示超过%n兆像素的图片</numerusform>
        </translation>
    </message>
    <message>
        <source>its header tells no size; the program shows no picture whose pixels it cannot count</source>
        <translation>它的文件头未给出尺寸；本程序不显示无法计算像素数的图片</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Category Name</source>
        <translation>类别名称</translation>
    </message>
    <message>
        <source>Velbin Previewer</source>
        <translation>Velbin Previewer</translation>
    </message>
</context>
<context>
    <name>SettingsGeneral</name>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
</context>
<context>
    <name>SourceFolder</name>
    <message>
        <source>The book carries no source.</source>
        <translation>图书未包含源文件。</translation>
    </message>
    <message>
        <source>No temporary folder could be made.</source>
        <translation>无法创建临时文件夹。</translation>
    </message>
    <message>
        <source>The book&apos;s source cannot be read.</source>
        <translation>无法读取图书的源文件。</translation>
    </message>
    <message>
        <source>The book&apos;s source is no zip archive.</source>
        <translation>图书的源文件不是ZIP压缩包。</translation>
    </message>
    <message>
        <source>The book&apos;s source holds an unsafe entry: %1</source>
        <translation>图书的源文件包含不安全的条目：%1</translation>
    </message>
    <message>
        <source>The book&apos;s source cannot be unpacked.</source>
        <translation>无法解压图书的源文件。</translation>
    </message>
    <message>
        <source>The book&apos;s source is damaged.</source>
        <translation>图书的源文件已损坏。</translation>
    </message>
    <message>
        <source>The book&apos;s source holds %1, which unpacks to more than %2, the most the program takes of a file of its kind.</source>
        <translation>图书的源文件包含%1，其解压后超过%2，这是程序对该类文件接受的上限。</translation>
    </message>
    <message>
        <source>The book&apos;s source unpacks to more than %1 in all.</source>
        <translation>图书的源文件解压后总计超过%1。</translation>
    </message>
</context>
<context>
    <name>TOCDocument</name>
    <message>
        <source>it is not a regular file</source>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>it lies outside the book folder</source>
        <translation>它位于图书文件夹之外</translation>
    </message>
</context>
<context>
    <name>TargetDefinitionDialog</name>
    <message>
        <source>Edit Panel View</source>
        <translation>编辑分格视图</translation>
    </message>
</context>
<context>
    <name>TextDetection</name>
    <message>
        <source>Detecting text in the tap target&apos;s area...</source>
        <translation>正在识别点击区域中的文本...</translation>
    </message>
</context>
<context>
    <name>TextDetectionResults</name>
    <message>
        <source>Text Detection Result</source>
        <translation>文本识别结果</translation>
    </message>
    <message>
        <source>Auto generate popup</source>
        <translation>自动生成弹出框</translation>
    </message>
</context>
<context>
    <name>TextRecognizer</name>
    <message>
        <source>Text could not be detected: the text recognition program (%1) was not found.</source>
        <translation>无法识别文本：未找到文本识别程序（%1）。</translation>
    </message>
    <message>
        <source>Text could not be detected: no temporary folder.</source>
        <translation>无法识别文本：没有临时文件夹。</translation>
    </message>
    <message>
        <source>Text could not be detected: the image could not be written.</source>
        <translation>无法识别文本：无法写入图片。</translation>
    </message>
    <message>
        <source>Text could not be detected: %1 did not start (%2).</source>
        <translation>无法识别文本：%1未能启动（%2）。</translation>
    </message>
    <message>
        <source>Text could not be detected: %1 failed (%2).</source>
        <translation>无法识别文本：%1运行失败（%2）。</translation>
    </message>
    <message>
        <source>exit code %1</source>
        <translation>退出代码%1</translation>
    </message>
    <message>
        <source>Text could not be detected: %1 wrote no result.</source>
        <translation>无法识别文本：%1未写入任何结果。</translation>
    </message>
    <message>
        <source>No text was detected in the tap target&apos;s area.</source>
        <translation>在点击区域中未识别到文本。</translation>
    </message>
    <message>
        <source>it crashed</source>
        <translation>程序崩溃</translation>
    </message>
    <message numerus="yes">
        <source>Text detection ran out of time: %1 did not finish within %n second(s). This does not mean that the area holds no text; try again when the computer is less busy, or with a smaller tap target.</source>
        <translation>
            <numerusform>文本识别超时：%1未在%n秒内完成。这并不表示该区域没有文本；请在计算机较空闲时重试，或使用较小的点击区域。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TutorialPage</name>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation>创建新的儿童图书</translation>
    </message>
    <message>
        <source>Getting Started</source>
        <translation>入门</translation>
    </message>
</context>
<context>
    <name>UnzipWrapper</name>
    <message>
        <source>Unable to locate File: </source>
        <translation>找不到文件： </translation>
    </message>
    <message>
        <source>Unable to retrieve File Information: </source>
        <translation>无法获取文件信息： </translation>
    </message>
    <message>
        <source>Unable to retrieve Open File: </source>
        <translation>无法打开文件： </translation>
    </message>
    <message>
        <source>Error closing file: </source>
        <translation>关闭文件时出错： </translation>
    </message>
    <message>
        <source>Unable to create File: </source>
        <translation>无法创建文件： </translation>
    </message>
    <message>
        <source>Unable to write File: </source>
        <translation>无法写入文件： </translation>
    </message>
    <message>
        <source>Refused to write outside the output folder: </source>
        <translation>已拒绝写入输出文件夹之外的位置： </translation>
    </message>
    <message>
        <source>Unsafe archive entry skipped: </source>
        <translation>已跳过不安全的归档条目： </translation>
    </message>
    <message>
        <source>Unable to create directory: </source>
        <translation>无法创建文件夹： </translation>
    </message>
    <message>
        <source>Unable to create directory %1 under %2</source>
        <translation>无法在%2下创建文件夹%1</translation>
    </message>
    <message>
        <source>Extracting File %1 failed!</source>
        <translation>解压文件%1失败！</translation>
    </message>
    <message>
        <source>File size differs from the archive&apos;s record: </source>
        <translation>文件大小与归档中的记录不一致： </translation>
    </message>
    <message>
        <source>Archive entry appears more than once, only its first copy is used: </source>
        <translation>归档条目出现多次，仅使用第一份： </translation>
    </message>
    <message>
        <source>Unpacking stopped: %1 unpacks to more than %2 in all.</source>
        <translation>已停止解压：%1解压后总计超过%2。</translation>
    </message>
    <message>
        <source>Unpacking stopped: %1 holds %2, which unpacks to more than %3, the most the program takes of a file of its kind.</source>
        <translation>已停止解压：%1包含%2，其解压后超过%3，这是程序对该类文件接受的上限。</translation>
    </message>
    <message>
        <source>its files unpack to more than %1 in all</source>
        <translation>其中的文件解压后总计超过%1</translation>
    </message>
    <message>
        <source>its entry %1 unpacks to more than %2, the most the program takes of a file of its kind</source>
        <translation>其中的条目%1解压后超过%2，这是程序对该类文件接受的上限</translation>
    </message>
</context>
<context>
    <name>ValidationResultDialog</name>
    <message>
        <source>Validation Results</source>
        <translation>验证结果</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>文件名</translation>
    </message>
</context>
<context>
    <name>Velbin::BookFactory</name>
    <message>
        <source>Cover image could not be scaled or copied!</source>
        <translation>无法缩放或复制封面图片！</translation>
    </message>
    <message>
        <source>The book %1 cannot be opened: there is no such file.</source>
        <translation>无法打开图书%1：该文件不存在。</translation>
    </message>
    <message>
        <source>The book %1 cannot be opened: %2</source>
        <translation>无法打开图书%1：%2</translation>
    </message>
    <message>
        <source>The last save of this book was cut short before it changed any file. The book opens as it was before that save; its journal %1 was removed.</source>
        <translation>本图书上次保存时在更改任何文件之前被中断。图书将以该次保存之前的状态打开；其保存记录%1已删除。</translation>
    </message>
    <message>
        <source>The save journal %1 is not one that a save of this book could have written. It was removed without changing any file.</source>
        <translation>保存记录%1不可能由本图书的保存写入。已将其删除，未更改任何文件。</translation>
    </message>
    <message numerus="yes">
        <source>%n entries of the save journal named files outside the book or no file of a save; they were ignored.</source>
        <translation>
            <numerusform>保存记录中有%n个条目指向图书之外的文件或并非保存文件，已忽略。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n temporary file(s) left by a save that was cut short were removed.</source>
        <translation>
            <numerusform>已删除被中断的保存留下的%n个临时文件。</numerusform>
        </translation>
    </message>
    <message>
        <source>The book %1 cannot be opened: it is not a regular file.</source>
        <translation>无法打开图书%1：它不是普通文件。</translation>
    </message>
    <message numerus="yes">
        <source>The last save of this book was cut short while it was putting its files in place. It has now been finished from its journal %1: %n file(s) were put in place now; files it had put in place before it was cut short: %2; files removed: %3.</source>
        <translation>
            <numerusform>本图书上次保存时在放置文件的过程中被中断。现已根据其保存记录%1完成保存：本次放置的文件：%n个；中断前已放置的文件：%2个；删除的文件：%3个。</numerusform>
        </translation>
    </message>
    <message>
        <source>The book %1 cannot be opened: its package could not be read (%2).</source>
        <translation>无法打开图书%1：无法读取其包文件（%2）。</translation>
    </message>
</context>
<context>
    <name>Velbin::CSSEditingData</name>
    <message>
        <source>it is not a regular file</source>
        <translation>它不是普通文件</translation>
    </message>
</context>
<context>
    <name>Velbin::CSSEditingJSB</name>
    <message>
        <source>Read Only CSS File!</source>
        <translation>只读CSS文件！</translation>
    </message>
    <message>
        <source>File inaccessible or does not exist!</source>
        <translation>文件无法访问或不存在！</translation>
    </message>
    <message>
        <source>This stylesheet lies outside the book&apos;s folder and is not shown.</source>
        <translation>此样式表位于图书文件夹之外，不予显示。</translation>
    </message>
    <message>
        <source>This stylesheet is not shown: %1.</source>
        <translation>此样式表未显示：%1。</translation>
    </message>
</context>
<context>
    <name>Velbin::ComicBook</name>
    <message>
        <source>The book&apos;s stylesheet could not be saved; the book keeps its unsaved changes</source>
        <translation>无法保存图书的样式表；图书保留其未保存的更改</translation>
    </message>
    <message>
        <source>The book&apos;s stylesheet was not saved, because the program would not read it again: %1</source>
        <translation>图书的样式表未保存，因为本程序将无法再次读取它：%1</translation>
    </message>
</context>
<context>
    <name>Velbin::ComicPageLayout</name>
    <message>
        <source>Page %1 could not be loaded</source>
        <translation>无法加载页面%1</translation>
    </message>
    <message>
        <source>Page %1 could not be read</source>
        <translation>无法读取页面%1</translation>
    </message>
</context>
<context>
    <name>Velbin::FixedLayoutBook</name>
    <message>
        <source>Page-%1</source>
        <translation>第%1页</translation>
    </message>
    <message>
        <source>File Not Found: %1</source>
        <translation>未找到文件：%1</translation>
    </message>
    <message>
        <source>WARNING: Invalid Original Resolution</source>
        <translation>警告：原始分辨率无效</translation>
    </message>
    <message>
        <source>The book could not be saved completely; it keeps its unsaved changes</source>
        <translation>无法完整保存图书；图书保留其未保存的更改</translation>
    </message>
    <message>
        <source>The navigation file %1 could not be read (%2). It was made again from the book&apos;s pages; save the book to replace the unreadable file.</source>
        <translation>无法读取导航文件%1（%2）。已根据图书的页面重新生成；请保存图书以替换无法读取的文件。</translation>
    </message>
    <message>
        <source>Page %1 could not be saved: its markup could not be had.</source>
        <translation>无法保存页面%1：无法获取其标记。</translation>
    </message>
    <message>
        <source>The book&apos;s log %1 is a link or lies outside the book folder, so the book writes no log of its own; the program&apos;s log has everything.</source>
        <translation>图书日志%1是链接或位于图书文件夹之外，因此图书不写自己的日志；程序日志中记录了全部内容。</translation>
    </message>
    <message>
        <source>The book&apos;s log %1 is not a regular file, so the book writes no log of its own; the program&apos;s log has everything.</source>
        <translation>图书日志%1不是普通文件，因此图书不写自己的日志；程序日志中记录了全部内容。</translation>
    </message>
    <message>
        <source>it lies outside the book folder</source>
        <translation>它位于图书文件夹之外</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>%1 was saved as its last well-formed version: your HTML edit of it is not well-formed XHTML (line %2, column %3: %4). Correct it in the HTML tab, then save again.</source>
        <translation>%1已按其最后一个格式正确的版本保存：您对HTML的编辑不是格式正确的XHTML（第%2行，第%3列：%4）。请在HTML视图中更正，然后再次保存。</translation>
    </message>
    <message>
        <source>The converted page image %1 could not be read; the book was not saved.</source>
        <translation>无法读取转换后的页面图片%1；图书未保存。</translation>
    </message>
    <message numerus="yes">
        <source>%n entries of the book&apos;s page order name a page already listed and were left out, so that each page is listed once: %1</source>
        <translation>
            <numerusform>本书页面顺序中有%n个条目指向已列出的页面，已略去，以使每个页面只列出一次：%1</numerusform>
        </translation>
    </message>
    <message>
        <source>the book&apos;s font stylesheet %1 is not read: %2</source>
        <translation>图书的字体样式表%1未被读取：%2</translation>
    </message>
    <message>
        <source>with it the book&apos;s font stylesheet %1 would be larger than the program reads: %2</source>
        <translation>添加后图书的字体样式表%1将超过本程序可读取的大小：%2</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>无法读取</translation>
    </message>
    <message>
        <source>Page %1 is not shown: %2. The book keeps it as it is, in its place; it cannot be compiled until the page is mended or deleted.</source>
        <translation>页面%1未显示：%2。图书按原样将其保留在原位；在修复或删除该页面之前，无法生成图书。</translation>
    </message>
    <message>
        <source>it is not a TrueType or OpenType font that the program reads</source>
        <translation>它不是本程序可读取的TrueType或OpenType字体</translation>
    </message>
    <message>
        <source>The book&apos;s stylesheet %1 is not read: %2. The book keeps it as it is, in its place, and its pages are shown without it; the book cannot be compiled until the stylesheet is mended and the book opened again.</source>
        <translation>图书的样式表%1未被读取：%2。图书按原样将其保留在原位，其页面在没有它的情况下显示；在修复该样式表并重新打开图书之前，无法生成图书。</translation>
    </message>
    <message>
        <source>The table of contents %1 is not read: %2. The book keeps it as it is, in its place.</source>
        <translation>目录%1未被读取：%2。图书按原样将其保留在原位。</translation>
    </message>
    <message>
        <source>The navigation file %1 was not saved: %2. No file of the book was written.</source>
        <translation>导航文件%1未保存：%2。未写入图书的任何文件。</translation>
    </message>
    <message>
        <source>The package %1 was not saved: %2. No file of the book was written.</source>
        <translation>包%1未保存：%2。未写入图书的任何文件。</translation>
    </message>
    <message>
        <source>%1 on %2: %3</source>
        <extracomment>A picture of the book, the pages that show it by their names (&quot;Page-2, Page-5&quot;), and why the program does not read it.</extracomment>
        <translation>%1（%2）：%3</translation>
    </message>
    <message>
        <source>the book&apos;s font stylesheet %1 cannot take its rule: %2</source>
        <translation>图书的字体样式表%1无法容纳其规则：%2</translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <extracomment>A page of the book by the name the page list shows (&quot;Page-2&quot;), its file, and why the program does not read it.</extracomment>
        <translation>%1（%2）：%3</translation>
    </message>
</context>
<context>
    <name>Velbin::Grevlin::GrevlinBuilder</name>
    <message>
        <source>The book compiler stopped unexpectedly.</source>
        <translation>图书编译器意外停止。</translation>
    </message>
    <message>
        <source>Couldn&apos;t save file at the specified location. Saved to %1</source>
        <translation>无法将文件保存到指定位置。已保存到%1</translation>
    </message>
</context>
<context>
    <name>Velbin::ImageElement</name>
    <message>
        <source>Image cannot be read %1</source>
        <translation>无法读取图片%1</translation>
    </message>
    <message>
        <source>Failed to save actual image %1</source>
        <translation>无法保存原始图片%1</translation>
    </message>
    <message>
        <source>Failed to save scaled image %1</source>
        <translation>无法保存缩放后的图片%1</translation>
    </message>
    <message>
        <source>Failed loading %1</source>
        <translation>加载%1失败</translation>
    </message>
    <message>
        <source>Image scaling failed</source>
        <translation>图片缩放失败</translation>
    </message>
    <message>
        <source>Failed to save scaled thumb image of %1</source>
        <translation>无法保存%1的缩放缩略图</translation>
    </message>
    <message numerus="yes">
        <source>%1 has more than %n million pixels and is not taken as a page image</source>
        <translation>
            <numerusform>%1超过%n兆像素，不能用作页面图片</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Velbin::ImageReplacement</name>
    <message>
        <source>its width and height are unknown</source>
        <translation>其宽度和高度未知</translation>
    </message>
    <message>
        <source>Cannot copy the selected file to its new place; the image was not replaced.</source>
        <translation>无法将所选文件复制到新位置；图片未被替换。</translation>
    </message>
    <message>
        <source>The image was replaced, but its old thumbnail could not be removed.</source>
        <translation>图片已替换，但无法删除其旧缩略图。</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>它不是普通文件</translation>
    </message>
</context>
<context>
    <name>Velbin::ImageUtils</name>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.pdf *.tif *.tiff *.ppm)</source>
        <extracomment>Keep the patterns in brackets as they are.</extracomment>
        <translation>图片 (*.png *.jpg *.jpeg *.pdf *.tif *.tiff *.ppm)</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.pdf)</source>
        <extracomment>Keep the patterns in brackets as they are.</extracomment>
        <translation>图片 (*.png *.jpg *.jpeg *.bmp *.pdf)</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp)</source>
        <extracomment>Keep the patterns in brackets as they are.</extracomment>
        <translation>图片 (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <extracomment>Keep the patterns in brackets as they are.</extracomment>
        <translation>PDF文件 (*.pdf)</translation>
    </message>
</context>
<context>
    <name>Velbin::KidsBook</name>
    <message>
        <source>%1 was not moved: its text boxes could not be read</source>
        <translation>%1未移动：无法读取其文本框</translation>
    </message>
    <message>
        <source>The page sides were not moved: %1.</source>
        <translation>页面两侧未移动：%1。</translation>
    </message>
    <message>
        <source>Moving the page sides stopped at %1: %2.</source>
        <translation>移动页面两侧时在%1处停止：%2。</translation>
    </message>
    <message>
        <source>No page was changed.</source>
        <translation>未更改任何页面。</translation>
    </message>
</context>
<context>
    <name>Velbin::KidsBookPage</name>
    <message>
        <source>Could not tell whether %1 is empty: %2</source>
        <translation>无法判断%1是否为空：%2</translation>
    </message>
    <message>
        <source>The text boxes of %1 could not be read: %2</source>
        <translation>无法读取%1的文本框：%2</translation>
    </message>
</context>
<context>
    <name>Velbin::KidsBookPageLayout</name>
    <message>
        <source>The page editor gave back no usable page body; %1 keeps its text boxes.</source>
        <translation>页面编辑器未返回可用的页面正文；%1保留其文本框。</translation>
    </message>
    <message>
        <source>The page image %1 is in a format that the reading devices do not show; the page now shows %2, made from it. Save the book to keep the change.</source>
        <translation>阅读设备无法显示页面图片%1的格式，因此该页面现在显示由它生成的%2。请保存图书以保留此更改。</translation>
    </message>
    <message>
        <source>Page %1 could not be read</source>
        <translation>无法读取页面%1</translation>
    </message>
    <message>
        <source>Page %1 could not be loaded</source>
        <translation>无法加载页面%1</translation>
    </message>
</context>
<context>
    <name>Velbin::KidsPageScriptSession</name>
    <message>
        <source>the children&apos;s page editor is not available</source>
        <translation>儿童图书页面编辑器不可用</translation>
    </message>
    <message>
        <source>page %1 could not be opened for editing</source>
        <translation>%1无法打开进行编辑</translation>
    </message>
    <message>
        <source>page %1 did not load in time</source>
        <translation>%1未能及时加载</translation>
    </message>
    <message>
        <source>the page script failed (%1)</source>
        <translation>页面脚本失败（%1）</translation>
    </message>
    <message>
        <source>page %1 could not be loaded</source>
        <translation>无法加载%1</translation>
    </message>
    <message>
        <source>the page editor gave back no page body for %1</source>
        <translation>页面编辑器未返回%1的页面正文</translation>
    </message>
</context>
<context>
    <name>Velbin::KidsSideShift</name>
    <message>
        <source>its HTML lacks the element that shows its right side&apos;s picture (one with the id &quot;%1&quot; and the class &quot;%2&quot;) and leaves no sound place to make it</source>
        <translation>其HTML中缺少显示右侧图片的元素（id为“%1”、class为“%2”），也没有可以安全创建它的位置</translation>
    </message>
    <message>
        <source>its HTML lacks the element that shows its left side&apos;s picture (one with the id &quot;%1&quot; and the class &quot;%2&quot;) and leaves no sound place to make it</source>
        <translation>其HTML中缺少显示左侧图片的元素（id为“%1”、class为“%2”），也没有可以安全创建它的位置</translation>
    </message>
    <message>
        <source>the page is not read (%1)</source>
        <translation>该页面未被读取（%1）</translation>
    </message>
</context>
<context>
    <name>Velbin::Layout</name>
    <message>
        <source>Image file does not exist %1</source>
        <translation>图片文件不存在：%1</translation>
    </message>
    <message>
        <source>Page stylesheet %1 refers to %2, which lies outside the book folder; it is left as it is</source>
        <translation>页面样式表%1引用了图书文件夹之外的%2；该引用保持不变</translation>
    </message>
    <message>
        <source>Stylesheet %1 is not a regular file and was not read</source>
        <translation>样式表%1不是普通文件，未读取</translation>
    </message>
    <message>
        <source>Stylesheet %1 is too large (%2) and was not read</source>
        <translation>样式表%1过大（%2），未读取</translation>
    </message>
    <message>
        <source>Image %1 is not shown: %2</source>
        <translation>图片%1不予显示：%2</translation>
    </message>
</context>
<context>
    <name>Velbin::LayoutUtils</name>
    <message>
        <source>Content for thumbnail is missing</source>
        <translation>缺少缩略图内容</translation>
    </message>
    <message>
        <source>Failed to get thumbnail </source>
        <translation>获取缩略图失败 </translation>
    </message>
    <message>
        <source>Thumbnail Scaling failed</source>
        <translation>缩略图缩放失败</translation>
    </message>
</context>
<context>
    <name>Velbin::MangaPageLayout</name>
    <message>
        <source>Page %1 could not be read</source>
        <translation>无法读取页面%1</translation>
    </message>
</context>
<context>
    <name>Velbin::PDF::PDFImporter</name>
    <message>
        <source>PDF Image Extraction failed</source>
        <translation>PDF图片提取失败</translation>
    </message>
</context>
<context>
    <name>Velbin::Page</name>
    <message>
        <source>Page %1 could not be saved</source>
        <translation>无法保存页面%1</translation>
    </message>
    <message>
        <source>Page stylesheet %1 could not be saved</source>
        <translation>无法保存页面样式表%1</translation>
    </message>
    <message>
        <source>Page %1 is not read, so it is not written: %2.</source>
        <translation>页面%1未被读取，因此不会写入：%2。</translation>
    </message>
    <message>
        <source>%1 was not saved: %2. Shorten it; until then your changes stay in the book, unsaved.</source>
        <translation>%1未保存：%2。请缩短该页面；在此之前，您的更改将未保存地保留在图书中。</translation>
    </message>
    <message>
        <source>The stylesheet of %1 was not saved: %2. Shorten it; until then your changes stay in the book, unsaved.</source>
        <translation>%1的样式表未保存：%2。请缩短该样式表；在此之前，您的更改将未保存地保留在图书中。</translation>
    </message>
    <message>
        <source>%1 was saved as XHTML: its file held HTML, which the program reads and writes as XHTML.</source>
        <translation>%1已保存为XHTML：其文件包含HTML，程序以XHTML读取和写入HTML。</translation>
    </message>
    <message>
        <source>The stylesheet of %1 was not saved: %2. Until then your changes stay in the book, unsaved.</source>
        <translation>%1的样式表未保存：%2。在此之前，您的更改将未保存地保留在图书中。</translation>
    </message>
</context>
<context>
    <name>Velbin::PageInsertion</name>
    <message>
        <source>Importing image %1 ...</source>
        <translation>正在导入图片%1...</translation>
    </message>
    <message>
        <source>Processing pages...</source>
        <translation>正在处理页面...</translation>
    </message>
    <message>
        <source>Cleaning up...</source>
        <translation>正在清理...</translation>
    </message>
    <message>
        <source>Importing Images from %1 &lt;br/&gt; Please wait, this may take a while...</source>
        <translation>正在从%1导入图片&lt;br/&gt;请稍候，这可能需要一段时间...</translation>
    </message>
    <message>
        <source>Error importing PDF %1</source>
        <translation>导入PDF %1时出错</translation>
    </message>
    <message>
        <source>Error importing TIFF %1</source>
        <translation>导入TIFF %1时出错</translation>
    </message>
    <message>
        <source>Processing page %1 of %2: %3</source>
        <translation>正在处理第%1页（共%2页）：%3</translation>
    </message>
    <message>
        <source>Processing image %1 of %2</source>
        <translation>正在处理第%1张图片（共%2张）</translation>
    </message>
    <message>
        <source>Image file does not exist %1</source>
        <translation>图片文件不存在：%1</translation>
    </message>
    <message>
        <source>Could not open %1: it is not a regular file.</source>
        <translation>无法打开%1：它不是普通文件。</translation>
    </message>
</context>
<context>
    <name>Velbin::PageLoader</name>
    <message>
        <source>the page is empty</source>
        <translation>页面为空</translation>
    </message>
    <message>
        <source>the first element is not the XHTML html element</source>
        <translation>第一个元素不是XHTML的html元素</translation>
    </message>
</context>
<context>
    <name>Velbin::PageLoadsCheck</name>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A page of the book by the name the page list shows (&quot;Page-2&quot;), then its file.</extracomment>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>%1 loads %2 in its markup: %3</source>
        <extracomment>A page, what it loads, why: the load is in the page&apos;s own markup.</extracomment>
        <translation>%1在其标记中加载%2：%3</translation>
    </message>
    <message>
        <source>%1 loads %2 in the stylesheet %3: %4</source>
        <extracomment>A page, what it loads, the stylesheet file that loads it, why.</extracomment>
        <translation>%1在样式表%3中加载%2：%4</translation>
    </message>
    <message>
        <source>Take out of a page&apos;s markup what it loads, in the HTML tab, or delete the page in the Page Manager.</source>
        <translation>请在HTML视图中从页面的标记里去掉它加载的内容，或在页面管理器中删除该页面。</translation>
    </message>
    <message>
        <source>Take out of a stylesheet what it loads, with Edit CSS, which lists the stylesheets of the page shown (its own as Page Specific CSS), or delete the page that links it in the Page Manager.</source>
        <translation>请用“编辑CSS”从样式表中去掉它加载的内容（其中列出当前页面的样式表，页面自身的样式表为“页面专用CSS”），或在页面管理器中删除链接该样式表的页面。</translation>
    </message>
    <message>
        <source>Mend a page the program does not show whole in the HTML tab, or delete it in the Page Manager.</source>
        <translation>请在HTML视图中修正程序未完整显示的页面，或在页面管理器中删除该页面。</translation>
    </message>
</context>
<context>
    <name>Velbin::TIFF::TIFFImporter</name>
    <message>
        <source>TIFF Image Extraction failed</source>
        <translation>TIFF图片提取失败</translation>
    </message>
</context>
<context>
    <name>Velbin::Update::UpdateManager</name>
    <message>
        <source>An update for %1 is available.</source>
        <translation>%1有可用的更新。</translation>
    </message>
    <message>
        <source>Do you want to install this update? You will be prompted to save your open books.</source>
        <translation>是否安装此更新？系统将提示您保存已打开的图书。</translation>
    </message>
    <message>
        <source>The installer of the update could not be started: %1</source>
        <translation>无法启动更新的安装程序：%1</translation>
    </message>
    <message>
        <source>You can start it yourself once %1 has closed.</source>
        <translation>您可以在%1关闭后自行启动它。</translation>
    </message>
</context>
<context>
    <name>Velbin::Validator::FixedLayoutBookValidator</name>
    <message>
        <source>Corresponding Facing or Double Page not found. Reverting [ %1 ] to single page.</source>
        <translation>未找到对应的对页或跨页。正在将[ %1 ]恢复为单页。</translation>
    </message>
</context>
<context>
    <name>Velbin::VelbinPreviewer::VelbinPreviewerHelper</name>
    <message>
        <source>Cannot find Velbin Previewer on your computer. If you need to install it, please visit &lt;a href=&quot;%1&quot;&gt;%1 &lt;/a&gt;.&lt;br /&gt; If Velbin Previewer is installed, please specify its location using the Preferences command, and then try again.</source>
        <translation>在您的计算机上找不到Velbin Previewer。如果需要安装，请访问&lt;a href=&quot;%1&quot;&gt;%1 &lt;/a&gt;。&lt;br /&gt;如果已安装Velbin Previewer，请使用“首选项”命令指定其位置，然后重试。</translation>
    </message>
</context>
<context>
    <name>WelcomeScreen</name>
    <message>
        <source>Welcome</source>
        <translation>欢迎</translation>
    </message>
    <message>
        <source>Open an Existing Book...</source>
        <translation>打开现有图书...</translation>
    </message>
    <message>
        <source>Create a New Kids&apos; Book...</source>
        <translation>创建新的儿童图书...</translation>
    </message>
    <message>
        <source>Picture books, page by page</source>
        <translation>一页一页，创作图画书</translation>
    </message>
</context>
<context>
    <name>ZoomToolbar</name>
    <message>
        <source>Zoom</source>
        <translation>缩放</translation>
    </message>
</context>
</TS>
