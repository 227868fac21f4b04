<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Storiola</source>
        <translation>Storiolaについて</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>バージョン：</translation>
    </message>
    <message>
        <source>From revision:</source>
        <translation>リビジョン：</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>%1について</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>バージョン： </translation>
    </message>
    <message>
        <source>From revision: </source>
        <translation>リビジョン： </translation>
    </message>
</context>
<context>
    <name>AddPageDialog</name>
    <message>
        <source>Add Pages</source>
        <translation>ページを追加</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>ページを追加</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note:&lt;/b&gt; When you add a page, all the following pages will be reordered. You cannot undo this action.</source>
        <translation>&lt;b&gt;注意：&lt;/b&gt;ページを追加すると、以降のすべてのページの順序が変わります。この操作は元に戻せません。</translation>
    </message>
    <message>
        <source>Before Page</source>
        <translation>ページの前</translation>
    </message>
    <message>
        <source>After Page</source>
        <translation>ページの後</translation>
    </message>
    <message>
        <source>Between the Two Sides of Page</source>
        <translation>ページの左右の間</translation>
    </message>
    <message>
        <source>At Beginning of Book</source>
        <translation>本の先頭</translation>
    </message>
    <message>
        <source>At End of Book</source>
        <translation>本の末尾</translation>
    </message>
    <message>
        <source>Add a Blank Page</source>
        <translation>空白ページを追加</translation>
    </message>
</context>
<context>
    <name>BookController</name>
    <message>
        <source>The book could not be saved to %1.</source>
        <translation>本を%1に保存できませんでした。</translation>
    </message>
    <message>
        <source>Your book could not be saved. Please check that its folder %1 can be written to, then save again.</source>
        <translation>本を保存できませんでした。フォルダー%1に書き込めることを確認してから、もう一度保存してください。</translation>
    </message>
    <message>
        <source>Your book has unsaved changes.</source>
        <translation>本に未保存の変更があります。</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>変更を保存しますか？</translation>
    </message>
    <message>
        <source>The new book could not be created in %1.</source>
        <translation>新しい本を%1に作成できませんでした。</translation>
    </message>
    <message>
        <source>Open Book</source>
        <translation>本を開く</translation>
    </message>
    <message>
        <source>OPF Files (*.opf);;QUIB Files (*.quib)</source>
        <translation>OPFファイル (*.opf);;QUIBファイル (*.quib)</translation>
    </message>
    <message>
        <source>If you have saved changes to your book on this computer, please open the OPF file.</source>
        <translation>このコンピューターで本への変更を保存した場合は、OPFファイルを開いてください。</translation>
    </message>
    <message>
        <source>Save As..</source>
        <translation>名前を付けて保存...</translation>
    </message>
    <message>
        <source>Opening %1...</source>
        <translation>%1を開いています...</translation>
    </message>
    <message>
        <source>A character you typed in the path is not supported. Please avoid punctuation and other special characters.</source>
        <translation>パスに入力した文字はサポートされていません。句読点やその他の特殊文字は使用しないでください。</translation>
    </message>
    <message>
        <source>Unable to open this book</source>
        <translation>この本を開けません</translation>
    </message>
    <message>
        <source>Unable to open this book. It was not created with %1.</source>
        <translation>この本を開けません。%1で作成された本ではありません。</translation>
    </message>
    <message>
        <source>Your book has exceeded the maximum book size of 650MB.</source>
        <translation>本が最大サイズの650MBを超えています。</translation>
    </message>
    <message>
        <source>Please remove pages or decrease image sizes to continue building your book.</source>
        <translation>本のビルドを続けるには、ページを削除するか画像サイズを小さくしてください。</translation>
    </message>
    <message>
        <source>Your computer is running low on memory.</source>
        <translation>コンピューターのメモリが不足しています。</translation>
    </message>
    <message>
        <source>Please close other applications or increase system memory.</source>
        <translation>ほかのアプリケーションを閉じるか、システムのメモリを増設してください。</translation>
    </message>
    <message>
        <source>Save for Publishing</source>
        <translation>出版用に保存</translation>
    </message>
    <message>
        <source>Ebooks (*.quib)</source>
        <translation>電子書籍 (*.quib)</translation>
    </message>
    <message>
        <source>The book was not built, because it could not be saved.</source>
        <translation>本を保存できなかったため、ビルドしませんでした。</translation>
    </message>
    <message>
        <source>Please Wait. Building your book.</source>
        <translation>お待ちください。本をビルドしています。</translation>
    </message>
    <message>
        <source>The book compiler could not be started; the console says why.</source>
        <translation>本のコンパイラーを起動できませんでした。理由はコンソールに表示されています。</translation>
    </message>
    <message>
        <source>the book compiler reported a failure.</source>
        <translation>本のコンパイラーがエラーを報告しました。</translation>
    </message>
    <message>
        <source>the compiled book %1 is missing.</source>
        <translation>ビルドされた本%1が見つかりません。</translation>
    </message>
    <message>
        <source>the compiled book %1 is older than the build.</source>
        <translation>ビルドされた本%1が今回のビルドより古いものです。</translation>
    </message>
    <message>
        <source>it could not be saved at %1.</source>
        <translation>%1に保存できませんでした。</translation>
    </message>
    <message>
        <source>The book was not built: %1</source>
        <translation>本はビルドされませんでした：%1</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>検証</translation>
    </message>
    <message>
        <source>Validating Book ...</source>
        <translation>本を検証しています...</translation>
    </message>
    <message>
        <source>&lt;br/&gt;Publish to Velbin:&lt;br/&gt;</source>
        <translation>&lt;br/&gt;Velbinで出版：&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;div align=&quot;justify&quot;&gt;&lt;p&gt;Your book is ready for JXN, the Velbin self-publishing service at &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;. Publishing it takes three steps:&lt;/p&gt;</source>
        <translation>&lt;div align=&quot;justify&quot;&gt;&lt;p&gt;本は、VelbinのセルフパブリッシングサービスであるJXN（&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;）で出版する準備ができました。出版は次の3つの手順で行います：&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;1. Sign in to JXN with your Marvok account, or create one.&lt;/p&gt;</source>
        <translation>&lt;p&gt;1. MarvokアカウントでJXNにサインインするか、アカウントを作成します。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;2. Add a new title: enter your book&apos;s details, upload the book and its cover, choose the territories where it is sold, and publish it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;2. 新しいタイトルを追加します。本の詳細を入力し、本と表紙をアップロードし、販売する地域を選んで出版します。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;3. Reach readers with the Velbin marketing tools, and see the programmes for royalties, lending and promotions.&lt;/p&gt;</source>
        <translation>&lt;p&gt;3. Velbinのマーケティングツールで読者に届けましょう。ロイヤリティ、貸し出し、プロモーションのプログラムもご覧ください。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Publishers who already work with Velbin send their books through the vendor portal at &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;.&lt;/p&gt;&lt;/div&gt;</source>
        <translation>&lt;p&gt;すでにVelbinと取引のある出版社は、ベンダーポータル（&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;）から本を送信してください。&lt;/p&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>Insufficient Memory for Build &amp; Preview</source>
        <translation>ビルドとプレビューに必要なメモリが不足しています</translation>
    </message>
    <message>
        <source>Your book could not be saved: %1

Your changes are kept; save again once this is put right.</source>
        <translation>本を保存できませんでした：%1

変更内容は保持されています。問題を解決してから、もう一度保存してください。</translation>
    </message>
    <message>
        <source>Your HTML edit of %1 is not well-formed XHTML and was not saved.</source>
        <translation>%1のHTMLの編集内容は整形式のXHTMLではないため、保存されませんでした。</translation>
    </message>
    <message>
        <source>Your HTML edits of %1 are not well-formed XHTML and were not saved.</source>
        <translation>%1のHTMLの編集内容は整形式のXHTMLではないため、保存されませんでした。</translation>
    </message>
    <message>
        <source>The page was saved as its last well-formed version. Go back to correct your edit in the HTML tab, or drop it and continue.</source>
        <translation>ページは最後の整形式のバージョンで保存されました。HTMLビューに戻って編集内容を修正するか、編集内容を破棄して続行してください。</translation>
    </message>
    <message>
        <source>The pages were saved as their last well-formed versions. Go back to correct your edits in the HTML tab, or drop them and continue.</source>
        <translation>各ページは最後の整形式のバージョンで保存されました。HTMLビューに戻って編集内容を修正するか、編集内容を破棄して続行してください。</translation>
    </message>
    <message>
        <source>Back to Editing</source>
        <translation>編集に戻る</translation>
    </message>
    <message>
        <source>Drop and Continue</source>
        <translation>破棄して続行</translation>
    </message>
    <message>
        <source>The book was not built, because the program does not read these files of it, and the book compiler would not pack them.</source>
        <translation>このプログラムは本の次のファイルを読み込まず、本のコンパイラーもそれらをパッケージしないため、本はビルドされませんでした。</translation>
    </message>
    <message>
        <source>Pages:
%1
Delete such a page in the Page Manager, or mend its file and open the book again.</source>
        <translation>ページ：
%1
ページマネージャーで該当するページを削除するか、そのファイルを修正して本を開き直してください。</translation>
    </message>
    <message>
        <source>Stylesheets:
%1
Mend such a stylesheet outside the program (a regular file in the book folder, no larger than %2), then open the book again.</source>
        <translation>スタイルシート：
%1
このプログラムの外で該当するスタイルシートを修正し（本のフォルダー内の通常のファイルで、%2以下の大きさ）、本を開き直してください。</translation>
    </message>
    <message>
        <source>Pictures:
%1
Delete the page that shows such a picture in the Page Manager, or mend the picture&apos;s file and open the book again.</source>
        <translation>画像：
%1
ページマネージャーでその画像を表示するページを削除するか、画像のファイルを修正して本を開き直してください。</translation>
    </message>
    <message>
        <source>The book was not built, because the program does not show these pages whole, and the book compiler would not pack them.</source>
        <translation>このプログラムは次のページを完全には表示せず、本のコンパイラーもそれらをパッケージしないため、本はビルドされませんでした。</translation>
    </message>
    <message>
        <source>Table of contents</source>
        <translation>目次</translation>
    </message>
</context>
<context>
    <name>BookFolderRules</name>
    <message>
        <source>Unknown error while setting folder path: %1</source>
        <translation>フォルダーのパスの設定中に不明なエラーが発生しました：%1</translation>
    </message>
    <message>
        <source>Permissions denied to access %1</source>
        <translation>%1へのアクセスが拒否されました</translation>
    </message>
    <message>
        <source>A character you typed in the path is not supported. Please avoid punctuation and other special characters.</source>
        <translation>パスに入力した文字はサポートされていません。句読点やその他の特殊文字は使用しないでください。</translation>
    </message>
    <message>
        <source>%1 should exist</source>
        <translation>%1が存在する必要があります</translation>
    </message>
    <message>
        <source>New Book</source>
        <translation>新しい本</translation>
    </message>
</context>
<context>
    <name>BookManagerDock</name>
    <message>
        <source>Page Manager</source>
        <translation>ページマネージャー</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>ページを追加</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>ページを削除</translation>
    </message>
    <message>
        <source>Book Settings</source>
        <translation>本の設定</translation>
    </message>
    <message>
        <source>Page Settings</source>
        <translation>ページの設定</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>本</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>リスト表示</translation>
    </message>
    <message>
        <source>Icon View</source>
        <translation>アイコン表示</translation>
    </message>
    <message>
        <source>Add Pages</source>
        <translation>ページを追加</translation>
    </message>
    <message>
        <source>Add Custom Pages</source>
        <translation>カスタムページを追加</translation>
    </message>
    <message>
        <source>Add Blank Page...</source>
        <translation>空白ページを追加...</translation>
    </message>
    <message>
        <source>Add Blank Page</source>
        <translation>空白ページを追加</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>メタデータ</translation>
    </message>
    <message>
        <source>Metadata Settings</source>
        <translation>メタデータの設定</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>コマ検出の設定</translation>
    </message>
    <message>
        <source>Double Page Spread</source>
        <translation>見開き</translation>
    </message>
    <message>
        <source>Set Double Page Spread</source>
        <translation>見開きに設定</translation>
    </message>
    <message>
        <source>Facing Pages</source>
        <translation>左右ページ</translation>
    </message>
    <message>
        <source>Set Facing Pages</source>
        <translation>左右ページに設定</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Set All Double Page Spread</source>
        <translation>すべて見開きに設定</translation>
    </message>
    <message>
        <source>Set All Facing Pages</source>
        <translation>すべて左右ページに設定</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>すべてクリア</translation>
    </message>
    <message>
        <source>You can create Double Page Spreads or Facing Pages by clicking the Page Settings button.</source>
        <translation>「ページの設定」ボタンをクリックすると、見開きや左右ページを作成できます。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;b&gt;You have successfully imported your pages&lt;/b&gt;&lt;br&gt;&lt;br&gt;</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;b&gt;ページのインポートが完了しました&lt;/b&gt;&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>To enhance your book with text pop-ups, use the &lt;b&gt;Add Pop-Up&lt;/b&gt; and &lt;b&gt;Add Text&lt;/b&gt; buttons in the Text Toolbar.</source>
        <translation>テキストポップアップで本を充実させるには、テキストツールバーの&lt;b&gt;ポップアップ追加&lt;/b&gt;ボタンと&lt;b&gt;テキスト追加&lt;/b&gt;ボタンを使用します。</translation>
    </message>
    <message>
        <source>You can now create Velbin Panel Views. To add a panel view, right click anywhere on an image and choose &quot;New Velbin Panel.&quot;</source>
        <translation>Velbinコマ表示を作成できるようになりました。コマ表示を追加するには、画像の任意の場所を右クリックして「新しいVelbinコマ」を選びます。</translation>
    </message>
    <message>
        <source>
One or more images were skipped because they could be corrupt:

%1</source>
        <translation>
破損している可能性があるため、1つ以上の画像をスキップしました：

%1</translation>
    </message>
    <message>
        <source>
One or more images were skipped because they are smaller than %1x%2: 

%3</source>
        <translation>
%1x%2より小さいため、1つ以上の画像をスキップしました： 

%3</translation>
    </message>
    <message>
        <source>Adding Pages ...</source>
        <translation>ページを追加しています...</translation>
    </message>
    <message>
        <source>Cover image could not be copied!</source>
        <translation>表紙画像をコピーできませんでした。</translation>
    </message>
    <message>
        <source>Delete Page and Save</source>
        <translation>ページを削除して保存</translation>
    </message>
    <message>
        <source>Deleting the selection and updating the book...</source>
        <translation>選択した項目を削除して本を更新しています...</translation>
    </message>
    <message>
        <source>Adding Blank Page...</source>
        <translation>空白ページを追加しています...</translation>
    </message>
    <message>
        <source>The table of contents %1 could not be copied into the book. The book keeps its previous table of contents.</source>
        <translation>目次%1を本にコピーできませんでした。本の目次は以前のままです。</translation>
    </message>
    <message>
        <source>The import was cancelled. No pages were added.</source>
        <translation>インポートはキャンセルされました。ページは追加されませんでした。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected pages?</source>
        <translation>選択したページを削除してもよろしいですか？</translation>
    </message>
    <message numerus="yes">
        <source>
One or more images were skipped because they have more than %n million pixels:

%1</source>
        <translation>
            <numerusform>
%nメガピクセルを超えるため、1つ以上の画像をスキップしました：

%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The import was cancelled. %n page(s) of %1 were added.</source>
        <translation>
            <numerusform>インポートはキャンセルされました。%1ページのうち%nページが追加されました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Image %1 was skipped: %2</source>
        <translation>画像%1をスキップしました：%2</translation>
    </message>
    <message>
        <source>Nothing was added: the pages after that place would move their sides through %1, which is not read (%2). Add the pages at the end of the book, or delete %1 first.</source>
        <translation>何も追加されませんでした。その位置より後のページの左側と右側が、読み込まれない%1を通って移動することになるためです（%2）。ページを本の最後に追加するか、先に%1を削除してください。</translation>
    </message>
    <message>
        <source>Nothing was added: the right side of %1 would move behind the new pages, but %1 is not read (%2). Add the pages elsewhere, or delete %1 first.</source>
        <translation>何も追加されませんでした。%1の右側が新しいページの後ろに移動することになりますが、%1は読み込まれません（%2）。ページを別の位置に追加するか、先に%1を削除してください。</translation>
    </message>
    <message>
        <source>Nothing was added: an odd number of sides added there would move the sides of the pages after that place through %1, which is not read (%2), and how many sides these files give is known only once they are read. Add the pages at the end of the book, or delete %1 first.</source>
        <translation>何も追加されませんでした。その位置に奇数の側を追加すると、その位置より後のページの左側と右側が、読み込まれない%1を通って移動することになります（%2）。これらのファイルから何側できるかは、読み込むまでわかりません。ページを本の最後に追加するか、先に%1を削除してください。</translation>
    </message>
</context>
<context>
    <name>BookMetadataDialog</name>
    <message>
        <source>Changing the mode may degrade the images. Do you want to continue?</source>
        <translation>モードを変更すると画像の品質が低下する場合があります。続行しますか？</translation>
    </message>
    <message>
        <source>Metadata &amp; Settings</source>
        <translation>メタデータと設定</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>コマ</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>メタデータ</translation>
    </message>
</context>
<context>
    <name>BookTextField</name>
    <message numerus="yes">
        <source>Too long to edit here (%n character(s)): the book keeps this text as it is.</source>
        <translation>
            <numerusform>長すぎるため、ここでは編集できません（%n文字）。本はこのテキストをそのまま保持します。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BusyRunner</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Edit CSS</source>
        <translation>CSSを編集</translation>
    </message>
    <message>
        <source>These stylesheets could not be saved:
%1

Your edits are kept in this dialog.</source>
        <translation>次のスタイルシートを保存できませんでした：
%1

編集内容はこのダイアログに残っています。</translation>
    </message>
    <message>
        <source>%1 (outside the book)</source>
        <translation>%1（本の外）</translation>
    </message>
    <message>
        <source>These stylesheets are not saved:
%1

Your edits are kept in this dialog.</source>
        <translation>次のスタイルシートは保存されません：
%1

編集内容はこのダイアログに残っています。</translation>
    </message>
</context>
<context>
    <name>ChooseCoverPage</name>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation>新しい絵本を作成</translation>
    </message>
    <message>
        <source>Add Your Cover and Pages</source>
        <translation>表紙とページを追加</translation>
    </message>
    <message>
        <source>It&apos;s time to add your cover and pages. Select one of the following options:</source>
        <translation>表紙とページを追加しましょう。次のいずれかを選択してください：</translation>
    </message>
    <message>
        <source>Import your entire book, including the cover, from a PDF.</source>
        <translation>表紙を含む本全体をPDFからインポートします。</translation>
    </message>
    <message>
        <source>The first page of the PDF will be your book cover.</source>
        <translation>PDFの最初のページが本の表紙になります。</translation>
    </message>
    <message>
        <source>Import your cover from a separate image file.</source>
        <translation>表紙を別の画像ファイルからインポートします。</translation>
    </message>
    <message>
        <source> Once this is done, you can start adding pages.</source>
        <translation> 完了したら、ページを追加できます。</translation>
    </message>
    <message>
        <source>Choose Your Cover Image...</source>
        <translation>表紙画像を選択...</translation>
    </message>
    <message>
        <source>Replace Your Cover Image...</source>
        <translation>表紙画像を置き換え...</translation>
    </message>
    <message>
        <source>Create Book from PDF...</source>
        <translation>PDFから本を作成...</translation>
    </message>
    <message>
        <source>Choose Your Cover image...</source>
        <translation>表紙画像を選択...</translation>
    </message>
    <message>
        <source>Could not read image - selected image file might be corrupt. Cover image is not updated. </source>
        <translation>画像を読み込めませんでした。選択した画像ファイルが破損している可能性があります。表紙画像は更新されていません。 </translation>
    </message>
    <message>
        <source>Cover: %1</source>
        <translation>表紙：%1</translation>
    </message>
    <message>
        <source>Replace Cover Image...</source>
        <translation>表紙画像を置き換え...</translation>
    </message>
    <message>
        <source>Importing Images from %1 &lt;br/&gt; Please wait, this may take a while...</source>
        <translation>%1から画像をインポートしています&lt;br/&gt;しばらくお待ちください。時間がかかる場合があります...</translation>
    </message>
    <message>
        <source>Cannot create your book because the selected PDF has only one page. Click OK if you want to use the PDF page as your book cover. Click Cancel if you want to choose another PDF to use for your book.</source>
        <translation>選択したPDFは1ページしかないため、本を作成できません。このPDFのページを本の表紙として使う場合は「OK」を、本に使う別のPDFを選ぶ場合は「キャンセル」をクリックしてください。</translation>
    </message>
    <message>
        <source>The PDF you selected cannot be imported and may be damaged. Please select a different PDF.</source>
        <translation>選択したPDFはインポートできません。破損している可能性があります。別のPDFを選択してください。</translation>
    </message>
    <message>
        <source>&lt;table cellspacing=2&gt;&lt;tr&gt;&lt;td&gt;&lt;img src = &apos;:/icon/icons/checkmark icon v3.png&apos; width=12 height=12&gt;&lt;/td&gt;&lt;td&gt;&lt;div&gt;You can now start adding pages to your book. Pages can come from image files or from a PDF file. &lt;br/&gt;&lt;br/&gt;&lt;b&gt;TIP&lt;/b&gt;: If you select multiple images, they will be added in alphabetical order by filename. For best results, number your images sequentially (image 01, image 02, etc.).&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table cellspacing=2&gt;&lt;tr&gt;&lt;td&gt;&lt;img src = &apos;:/icon/icons/checkmark icon v3.png&apos; width=12 height=12&gt;&lt;/td&gt;&lt;td&gt;&lt;div&gt;本にページを追加できるようになりました。ページは画像ファイルまたはPDFファイルから追加できます。&lt;br/&gt;&lt;br/&gt;&lt;b&gt;ヒント&lt;/b&gt;：複数の画像を選択すると、ファイル名のアルファベット順に追加されます。画像に連番を付けておく（画像01、画像02など）と確実です。&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Could not open %1: it is not a regular file.</source>
        <translation>%1を開けませんでした。通常のファイルではありません。</translation>
    </message>
    <message>
        <source>Image %1 was not taken as the cover: %2</source>
        <translation>画像%1を表紙画像として使用しませんでした：%2</translation>
    </message>
</context>
<context>
    <name>ComicDesignView</name>
    <message>
        <source>Frame</source>
        <translation>フレーム</translation>
    </message>
    <message>
        <source>Detect Panels</source>
        <translation>コマを検出</translation>
    </message>
    <message>
        <source>Auto Detect Panels</source>
        <translation>コマを自動検出</translation>
    </message>
    <message>
        <source>Next Panel</source>
        <translation>次のコマ</translation>
    </message>
    <message>
        <source>PreviousPane</source>
        <translation>前のコマ</translation>
    </message>
    <message>
        <source>Previous Panel</source>
        <translation>前のコマ</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>コマ検出の設定</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>SortPane</source>
        <translation>コマを並べ替え</translation>
    </message>
    <message>
        <source>Sort Panels</source>
        <translation>コマを並べ替え</translation>
    </message>
    <message>
        <source>Drag Tap Target</source>
        <translation>タップ領域をドラッグ</translation>
    </message>
    <message>
        <source>Panel View Auto Adjust</source>
        <translation>コマ表示を自動調整</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>Show/Hide Properties</source>
        <translation>プロパティの表示/非表示</translation>
    </message>
    <message>
        <source>Edit Panel</source>
        <translation>コマを編集</translation>
    </message>
    <message>
        <source>Set Magnification Factor</source>
        <translation>拡大率を設定</translation>
    </message>
    <message>
        <source>Show Panel</source>
        <translation>コマを表示</translation>
    </message>
    <message>
        <source>Edit CSS</source>
        <translation>CSSを編集</translation>
    </message>
    <message>
        <source>This page was not created using %1, so detecting panels will cause some information to be lost. Your image will be preserved.</source>
        <translation>このページは%1で作成されていないため、コマを検出すると一部の情報が失われます。画像はそのまま残ります。</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>続行しますか？</translation>
    </message>
    <message>
        <source>Panel detection has already been done on this page.</source>
        <translation>このページではすでにコマ検出が行われています。</translation>
    </message>
    <message>
        <source>Do you want discard all these?</source>
        <translation>これらをすべて破棄しますか？</translation>
    </message>
    <message>
        <source>Comic Toolbar</source>
        <translation>コミックツールバー</translation>
    </message>
    <message>
        <source>Detecting Panels...</source>
        <translation>コマを検出しています...</translation>
    </message>
    <message>
        <source>Panels could not be detected: the page image could not be read.</source>
        <translation>コマを検出できませんでした：ページ画像を読み込めませんでした。</translation>
    </message>
    <message>
        <source>No panels were found on this page.</source>
        <translation>このページにはコマが見つかりませんでした。</translation>
    </message>
</context>
<context>
    <name>ComicImporterDialog</name>
    <message>
        <source>Import Comic</source>
        <translation>コミックをインポート</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>New Page</source>
        <translation>新しいページ</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>ページを削除</translation>
    </message>
</context>
<context>
    <name>ConfirmationDialog</name>
    <message>
        <source>Learn More</source>
        <translation>詳細を見る</translation>
    </message>
</context>
<context>
    <name>ConsoleDock</name>
    <message>
        <source>Console</source>
        <translation>コンソール</translation>
    </message>
</context>
<context>
    <name>ContentGate</name>
    <message>
        <source>it holds markup that is no page (a drawing, a feed, a transform or the like), which no page of a book is given</source>
        <translation>ページではないマークアップ（図形、フィード、変換など）を含んでいます。本のページにこのようなものは渡されません</translation>
    </message>
    <message>
        <source>it is neither a picture, a font nor a stylesheet that the program reads</source>
        <translation>このプログラムが読み込む画像、フォント、スタイルシートのいずれでもありません</translation>
    </message>
    <message>
        <source>written in %1, it would not read back as the same text</source>
        <translation>%1で書き込むと、同じテキストとして読み戻せません</translation>
    </message>
    <message>
        <source>the encoding it is written in, %1, cannot hold %2: write them as CSS escapes (such as %3) or leave them out</source>
        <translation>書き込みに使うエンコーディング%1では%2を表せません：CSSエスケープ（例：%3）で書くか、削除してください</translation>
    </message>
    <message>
        <source>it holds a picture or a font, not the text of a stylesheet</source>
        <translation>スタイルシートのテキストではなく、画像またはフォントが含まれています</translation>
    </message>
    <message>
        <source>it holds a character zero, which is no text</source>
        <translation>テキストではないゼロ文字が含まれています</translation>
    </message>
    <message>
        <source>some of its bytes are no text in %1, the encoding it is read in, and a save would change them</source>
        <translation>一部のバイトが読み込みに使うエンコーディング%1のテキストではないため、保存するとそれらが変わってしまいます</translation>
    </message>
</context>
<context>
    <name>DeleteConfirmationBox</name>
    <message>
        <source>Delete Confirmation</source>
        <translation>削除の確認</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note&lt;/b&gt;: Your file will be saved after deleting the page and you cannot undo the action.</source>
        <translation>&lt;b&gt;注意&lt;/b&gt;：ページの削除後にファイルが保存されます。この操作は元に戻せません。</translation>
    </message>
    <message>
        <source>Delete File Permanently</source>
        <translation>ファイルを完全に削除</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected page?</source>
        <translation>選択したページを削除してもよろしいですか？</translation>
    </message>
</context>
<context>
    <name>DeletePageDialog</name>
    <message>
        <source>Delete Page</source>
        <translation>ページを削除</translation>
    </message>
    <message>
        <source>The selected page is a facing-page spread, with two page images placed side-by-side. Do you want to delete both sides of the spread or just one side?</source>
        <translation>選択したページは、2枚のページ画像を左右に並べた左右ページです。両側を削除しますか、それとも片側だけを削除しますか？</translation>
    </message>
    <message>
        <source>Both Sides</source>
        <translation>両側</translation>
    </message>
    <message>
        <source>The Left Side Only</source>
        <translation>左側のみ</translation>
    </message>
    <message>
        <source>The Right Side Only</source>
        <translation>右側のみ</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note&lt;/b&gt;:  Your file will be saved after deleting the page and you cannot undo the action.</source>
        <translation>&lt;b&gt;注意&lt;/b&gt;：ページの削除後にファイルが保存されます。この操作は元に戻せません。</translation>
    </message>
    <message>
        <source>Delete Page and Save</source>
        <translation>ページを削除して保存</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note&lt;/b&gt;:  When you delete one side of a facing-page spread, all the following pages will be reordered. You cannot undo this action. You will need to re-import the page if you want to recover it.</source>
        <translation>&lt;b&gt;注意&lt;/b&gt;：左右ページの片側を削除すると、以降のすべてのページの順序が変わります。この操作は元に戻せません。そのページが必要になったときは、もう一度インポートしてください。</translation>
    </message>
</context>
<context>
    <name>DesignView</name>
    <message>
        <source>This page cannot be shown: its markup could not be read as XHTML.</source>
        <translation>このページは表示できません。マークアップをXHTMLとして読み込めませんでした。</translation>
    </message>
    <message>
        <source>The page %1 cannot be shown: its markup could not be read as XHTML.</source>
        <translation>%1は表示できません。マークアップをXHTMLとして読み込めませんでした。</translation>
    </message>
    <message>
        <source>The page %1 cannot be shown as it is: its HTML is not well-formed XHTML (line %2, column %3: %4). Correct it in the HTML tab; until then the page keeps its last well-formed version.</source>
        <translation>%1はこのままでは表示できません。HTMLが整形式のXHTMLではありません（%2行、%3列：%4）。HTMLビューで修正してください。修正するまで、ページは最後の整形式のバージョンを保持します。</translation>
    </message>
    <message>
        <source>The page %1 is not shown: %2. The book keeps it as it is, in its place; delete it in the Page Manager, or mend its file and open the book again.</source>
        <translation>ページ%1は表示されません：%2。本はこのページをそのままの位置に保持します。ページマネージャーで削除するか、ファイルを修正して本を開き直してください。</translation>
    </message>
    <message>
        <source>The page %1 is not shown, so its stylesheets are not edited: %2.</source>
        <translation>ページ%1は表示されないため、そのスタイルシートは編集されません：%2。</translation>
    </message>
    <message numerus="yes">
        <source>%1 gives %n picture(s) inline, in its markup; the program does not show a picture given so, and shows its sign for a picture not shown in its place.</source>
        <translation>
            <numerusform>%1はマークアップ内に画像を%n個インラインで指定しています。このプログラムはそのように指定された画像を表示せず、その場所に非表示の画像を示す記号を表示します。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DesktopUtils</name>
    <message>
        <source>The file %1 could not be found.</source>
        <translation>ファイル%1が見つかりませんでした。</translation>
    </message>
    <message>
        <source>No program on this computer could open the file %1.</source>
        <translation>このコンピューターにはファイル%1を開けるプログラムがありません。</translation>
    </message>
    <message>
        <source>You can open it yourself with a program of your choice.</source>
        <translation>お好きなプログラムを使って、ご自身で開いてください。</translation>
    </message>
    <message>
        <source>No program on this computer could open %1.</source>
        <translation>このコンピューターには%1を開けるプログラムがありません。</translation>
    </message>
    <message>
        <source>You can open the address yourself in a program of your choice.</source>
        <translation>お好きなプログラムを使って、このアドレスをご自身で開いてください。</translation>
    </message>
</context>
<context>
    <name>DontShowAgainDialog</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>今後このメッセージを表示しない</translation>
    </message>
</context>
<context>
    <name>EPub</name>
    <message>
        <source>OPF file NOT found in %1</source>
        <translation>%1にOPFファイルが見つかりません</translation>
    </message>
    <message>
        <source>Unable to open container.xml</source>
        <translation>container.xmlを開けません</translation>
    </message>
</context>
<context>
    <name>EPubImporter</name>
    <message>
        <source>Unable to open epub file. %1</source>
        <translation>EPUBファイルを開けません。%1</translation>
    </message>
    <message>
        <source>Archive entry %1 was not extracted: it is not a safe relative file name.</source>
        <translation>アーカイブの項目%1は展開されませんでした：安全な相対ファイル名ではありません。</translation>
    </message>
    <message>
        <source>Archive entry %1 could not be extracted.</source>
        <translation>アーカイブの項目%1を展開できませんでした。</translation>
    </message>
    <message>
        <source>Archive entry %1 appears more than once: only its first copy was extracted.</source>
        <translation>アーカイブの項目%1が複数回含まれています：最初の1つだけを展開しました。</translation>
    </message>
    <message>
        <source>Some files could not be extracted to %1</source>
        <translation>一部のファイルを%1に展開できませんでした</translation>
    </message>
    <message>
        <source>Unable to open epub file. %1 holds no usable copy of %2, which the book needs.</source>
        <translation>EPUBファイルを開けません。%1には、本に必要な%2の使用可能なコピーが含まれていません。</translation>
    </message>
    <message>
        <source>Files successfully extracted to %1</source>
        <translation>ファイルを%1に展開しました</translation>
    </message>
    <message>
        <source>Unable to open epub file. %1 is not unpacked: %2.</source>
        <translation>EPUBファイルを開けません。%1は展開されません：%2。</translation>
    </message>
</context>
<context>
    <name>FileBrowserTree</name>
    <message>
        <source>%1 is not shown: %2. The book keeps it as it is.</source>
        <translation>%1は表示されません：%2。本はこのページをそのまま保持します。</translation>
    </message>
</context>
<context>
    <name>FileLimits</name>
    <message>
        <source>it is too large (%1); the program reads no file of its kind larger than %2</source>
        <translation>ファイルが大きすぎます（%1。このプログラムが読み込むこの種類のファイルは%2までです）</translation>
    </message>
    <message numerus="yes">
        <source>its elements are nested too deep; the program reads no file whose elements nest more than %n level(s) deep</source>
        <translation>
            <numerusform>要素の入れ子が深すぎます（このプログラムが読み込むファイルの要素の入れ子は%n階層までです）</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileSelectWidget</name>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
</context>
<context>
    <name>FileTransaction</name>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1に書き込めませんでした：%2</translation>
    </message>
    <message>
        <source>%1 is read-only: the save does not replace it.</source>
        <translation>%1は読み取り専用のため、保存では置き換えません。</translation>
    </message>
    <message>
        <source>%1 lies outside the book folder: the save does not write there.</source>
        <translation>%1は本のフォルダーの外にあるため、保存ではそこに書き込みません。</translation>
    </message>
</context>
<context>
    <name>FixedLayoutBookOPFValidator</name>
    <message>
        <source>Error: %1 not found!</source>
        <translation>エラー：%1が見つかりません。</translation>
    </message>
    <message>
        <source>Error: Not a Fixed Layout Book</source>
        <translation>エラー：固定レイアウトの本ではありません</translation>
    </message>
    <message>
        <source>Warning: %1 not found!</source>
        <translation>警告：%1が見つかりません。</translation>
    </message>
    <message>
        <source>%1 is set to %2</source>
        <translation>%1は%2に設定されています</translation>
    </message>
</context>
<context>
    <name>FontManagerDockWidget</name>
    <message>
        <source>Font Manager</source>
        <translation>フォントマネージャー</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Refresh list of fonts embedded in the book</source>
        <translation>本に埋め込まれたフォントの一覧を更新</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>変更を適用</translation>
    </message>
    <message>
        <source>Font Face</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>Fallback Font</source>
        <translation>代替フォント</translation>
    </message>
    <message>
        <source>Font Manager Controls</source>
        <translation>フォントマネージャーのコントロール</translation>
    </message>
    <message>
        <source>The stylesheet %1 is missing; its fonts are not listed.</source>
        <translation>スタイルシート%1が見つかりません。そのフォントは一覧に表示されません。</translation>
    </message>
    <message>
        <source>No Change</source>
        <translation>変更なし</translation>
    </message>
    <message>
        <source>Refreshing the list of fonts...</source>
        <translation>フォントの一覧を更新しています...</translation>
    </message>
    <message>
        <source>The stylesheet %1 lies outside the book folder and was not changed.</source>
        <translation>スタイルシート%1は本のフォルダーの外にあるため、変更されませんでした。</translation>
    </message>
    <message>
        <source>The stylesheet %1 is missing; skipped.</source>
        <translation>スタイルシート%1が見つかりません。スキップしました。</translation>
    </message>
    <message>
        <source>The stylesheet %1 could not be written; it is unchanged.</source>
        <translation>スタイルシート%1を書き込めませんでした。変更されていません。</translation>
    </message>
    <message>
        <source>The package document could not be saved.</source>
        <translation>パッケージ文書を保存できませんでした。</translation>
    </message>
    <message>
        <source>Trying to add invalid font file %1</source>
        <translation>無効なフォントファイル%1を追加しようとしました</translation>
    </message>
    <message>
        <source>The page %1 could not be read; the fonts it uses may be missing from the list.</source>
        <translation>ページ%1を読み取れませんでした。このページで使われているフォントが一覧に表示されていない可能性があります。</translation>
    </message>
    <message>
        <source>The stylesheet %1 is not read: %2. Its fonts are not listed, and the Font Manager leaves it as it is.</source>
        <translation>スタイルシート%1は読み込まれません：%2。そのフォントは一覧に表示されず、フォントマネージャーはこのファイルを変更しません。</translation>
    </message>
    <message>
        <source>The stylesheet %1 is not read: %2. Nothing was changed.</source>
        <translation>スタイルシート%1は読み込まれません：%2。何も変更されませんでした。</translation>
    </message>
    <message>
        <source>With the change the stylesheet %1 would be larger than the program reads: %2. Nothing was changed.</source>
        <translation>変更するとスタイルシート%1がこのプログラムの読み込める大きさを超えます：%2。何も変更されませんでした。</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>読み込めませんでした</translation>
    </message>
    <message>
        <source>With the change the stylesheet %1 cannot be written: %2. Nothing was changed.</source>
        <translation>変更するとスタイルシート%1を書き込めません：%2。何も変更されませんでした。</translation>
    </message>
</context>
<context>
    <name>FontSizeController</name>
    <message>
        <source>Font Size</source>
        <translation>フォントサイズ</translation>
    </message>
    <message>
        <source>Increase Font Size</source>
        <translation>フォントサイズを大きく</translation>
    </message>
    <message>
        <source>Decrease Font Size</source>
        <translation>フォントサイズを小さく</translation>
    </message>
</context>
<context>
    <name>HTMLViewTab</name>
    <message>
        <source>%1 cannot be shown as it is: its HTML is not well-formed XHTML (line %2, column %3: %4). Your text stays in the HTML tab for you to correct; until then the page keeps its last well-formed version.</source>
        <translation>%1はこのままでは表示できません。HTMLが整形式のXHTMLではありません（%2行、%3列：%4）。入力したテキストは修正できるようにHTMLビューに残ります。修正するまで、ページは最後の整形式のバージョンを保持します。</translation>
    </message>
    <message>
        <source>The page %1 is not shown: %2. The book keeps it as it is.</source>
        <translation>ページ%1は表示されません：%2。本はこのページをそのまま保持します。</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
</context>
<context>
    <name>HtmlDependenciesTracker</name>
    <message>
        <source>The copy of %1 to %2 was cut short (%3) and removed.</source>
        <translation>%1から%2へのコピーは途中で中断されたため（%3）、削除しました。</translation>
    </message>
    <message>
        <source>The files the page %1 names are not copied: %2.</source>
        <translation>ページ%1が参照するファイルはコピーされません：%2。</translation>
    </message>
</context>
<context>
    <name>ImageManager</name>
    <message>
        <source>Select an image and click on Replace button to replace the image    </source>
        <translation>画像を選択して「画像を置き換え」ボタンをクリックすると、画像を置き換えます    </translation>
    </message>
    <message>
        <source>Replace Image</source>
        <translation>画像を置き換え</translation>
    </message>
</context>
<context>
    <name>ImageManagerDock</name>
    <message>
        <source>Image Manager</source>
        <translation>画像マネージャー</translation>
    </message>
    <message>
        <source>Only images inside the book folder can be replaced.</source>
        <translation>置き換えられるのは本のフォルダー内の画像だけです。</translation>
    </message>
    <message>
        <source>Choose Image to Replace</source>
        <translation>置き換える画像を選択</translation>
    </message>
    <message>
        <source>Images (*.%1)</source>
        <translation>画像 (*.%1)</translation>
    </message>
    <message>
        <source>This is a higher resolution image. Try replacing image with resolution lower than 1200 X 1920.</source>
        <translation>この画像は解像度が高すぎます。解像度が1200 x 1920未満の画像に置き換えてください。</translation>
    </message>
    <message>
        <source>This image has different aspect ratio than that of the original image. It may cause problems. Do you still want to continue?</source>
        <translation>この画像は元の画像と縦横比が異なります。問題が発生する可能性があります。続行しますか？</translation>
    </message>
    <message>
        <source>The image %1 cannot be read: %2. Choose another image file.</source>
        <translation>画像%1を読み込めません：%2。別の画像ファイルを選んでください。</translation>
    </message>
</context>
<context>
    <name>KidsBookDesignView</name>
    <message>
        <source>%1 is shown, but it cannot be edited: the program&apos;s editing did not start on it.</source>
        <translation>%1は表示されていますが、編集できません：プログラムの編集機能がこのページで開始されませんでした。</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>テキストを追加</translation>
    </message>
    <message>
        <source>Add Text to Page</source>
        <translation>ページにテキストを追加</translation>
    </message>
    <message>
        <source>Add Pop-Up</source>
        <translation>ポップアップを追加</translation>
    </message>
    <message>
        <source>Add Pop-up to Page</source>
        <translation>ページにポップアップを追加</translation>
    </message>
    <message>
        <source>Delete Pop-Up</source>
        <translation>ポップアップを削除</translation>
    </message>
    <message>
        <source>Delete Pop-Up and Text</source>
        <translation>ポップアップとテキストを削除</translation>
    </message>
    <message>
        <source>Delete Text</source>
        <translation>テキストを削除</translation>
    </message>
    <message>
        <source>Create Pop-up</source>
        <translation>ポップアップを作成</translation>
    </message>
    <message>
        <source>Auto Detect Text</source>
        <translation>テキストを自動検出</translation>
    </message>
    <message>
        <source>Detect text inside Pop -Up</source>
        <translation>ポップアップ内のテキストを検出</translation>
    </message>
    <message>
        <source>Edit CSS</source>
        <translation>CSSを編集</translation>
    </message>
    <message>
        <source>The page editor could not give back page %1; the page is left as it was.</source>
        <translation>ページエディターからページ%1を取得できませんでした。ページは変更されていません。</translation>
    </message>
    <message>
        <source>This creates a box on the page that your readers double-tap to open a text pop-up. The pop-up contains larger text for easier reading on smaller devices.</source>
        <translation>ページ上に、読者がダブルタップしてテキストポップアップを開くボックスを作成します。ポップアップには大きな文字でテキストが表示されるため、小さなデバイスでも読みやすくなります。</translation>
    </message>
    <message>
        <source>To add text to the pop-up, click the View Pop-Up button.</source>
        <translation>ポップアップにテキストを追加するには、「ポップアップを表示」ボタンをクリックします。</translation>
    </message>
</context>
<context>
    <name>KidsBookDetailsPage</name>
    <message>
        <source>Please specify an empty folder.</source>
        <translation>空のフォルダーを指定してください。</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation>新しい絵本を作成</translation>
    </message>
    <message>
        <source>Provide Your Book Details</source>
        <translation>本の詳細を入力</translation>
    </message>
    <message>
        <source>Provide details about your book:</source>
        <translation>本の詳細を入力してください：</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>タイトル：</translation>
    </message>
    <message>
        <source>required</source>
        <translation>必須</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>著者：</translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation>出版社：</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>任意</translation>
    </message>
    <message>
        <source>What is the Language of your book?</source>
        <translation>本の言語は何ですか？</translation>
    </message>
    <message>
        <source>Please select language of the book</source>
        <translation>本の言語を選択してください</translation>
    </message>
    <message>
        <source>Where do you want to save your book?</source>
        <translation>本をどこに保存しますか？</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>保存先：</translation>
    </message>
    <message>
        <source>Select Folder for Kids Book</source>
        <translation>絵本のフォルダーを選択</translation>
    </message>
    <message>
        <source>The language of your book will determine defaults for various book settings.</source>
        <translation>本の言語によって、本のさまざまな設定の既定値が決まります。</translation>
    </message>
    <message>
        <source>A character you typed is not supported in a book title. The character has been removed.</source>
        <translation>入力した文字は本のタイトルには使用できません。その文字は削除されました。</translation>
    </message>
</context>
<context>
    <name>KidsBookMetadataDialog</name>
    <message>
        <source>Metadata &amp; Settings</source>
        <translation>メタデータと設定</translation>
    </message>
    <message>
        <source>Book Details</source>
        <translation>本の詳細</translation>
    </message>
    <message>
        <source>Book Orientation &amp; Layout</source>
        <translation>本の向きとレイアウト</translation>
    </message>
    <message>
        <source>Cover Image</source>
        <translation>表紙画像</translation>
    </message>
</context>
<context>
    <name>KidsBookOrientationPage</name>
    <message>
        <source>Landscape</source>
        <translation>横向き</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>縦向き</translation>
    </message>
    <message>
        <source>Two images side-by-side</source>
        <translation>2枚の画像を左右に並べる</translation>
    </message>
    <message>
        <source>One image at a time</source>
        <translation>1枚ずつ表示する</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>右側</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>左側</translation>
    </message>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation>新しい絵本を作成</translation>
    </message>
    <message>
        <source>Choose Your Book Layout</source>
        <translation>本のレイアウトを選択</translation>
    </message>
    <message>
        <source>Is your book in landscape or portrait orientation?</source>
        <translation>本は横向きですか、縦向きですか？</translation>
    </message>
    <message>
        <source>How do you want your page images displayed on a Velbin?</source>
        <translation>Velbinでページ画像をどのように表示しますか？</translation>
    </message>
    <message>
        <source>Do you want your first page image on the right side or the left side?</source>
        <translation>最初のページ画像を右側と左側のどちらに配置しますか？</translation>
    </message>
</context>
<context>
    <name>KidsBookToolbar</name>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>テキスト追加</translation>
    </message>
    <message>
        <source>Add text to page</source>
        <translation>ページにテキストを追加</translation>
    </message>
    <message>
        <source>Add Pop-Up</source>
        <translation>ポップアップ追加</translation>
    </message>
    <message>
        <source>Add pop-up to page</source>
        <translation>ページにポップアップを追加</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>左揃え</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>中央揃え</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>右揃え</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>両端揃え</translation>
    </message>
</context>
<context>
    <name>LanguageNames</name>
    <message>
        <source>English</source>
        <translation>英語</translation>
    </message>
    <message>
        <source>German</source>
        <translation>ドイツ語</translation>
    </message>
    <message>
        <source>French</source>
        <translation>フランス語</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>イタリア語</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>スペイン語</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中国語</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>ポルトガル語</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>ロシア語</translation>
    </message>
    <message>
        <source>Afrikaans</source>
        <translation>アフリカーンス語</translation>
    </message>
    <message>
        <source>Alsatian</source>
        <translation>アルザス語</translation>
    </message>
    <message>
        <source>Bokmål Norwegian</source>
        <translation>ノルウェー語（ブークモール）</translation>
    </message>
    <message>
        <source>Breton</source>
        <translation>ブルトン語</translation>
    </message>
    <message>
        <source>Cornish</source>
        <translation>コーンウォール語</translation>
    </message>
    <message>
        <source>Corsican</source>
        <translation>コルシカ語</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>デンマーク語</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>オランダ語</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>フィンランド語</translation>
    </message>
    <message>
        <source>Frisian</source>
        <translation>フリジア語</translation>
    </message>
    <message>
        <source>Northern Frisian</source>
        <translation>北フリジア語</translation>
    </message>
    <message>
        <source>Eastern Frisian</source>
        <translation>東フリジア語</translation>
    </message>
    <message>
        <source>Irish</source>
        <translation>アイルランド語</translation>
    </message>
    <message>
        <source>Luxembourgish</source>
        <translation>ルクセンブルク語</translation>
    </message>
    <message>
        <source>Manx</source>
        <translation>マン島語</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>ノルウェー語</translation>
    </message>
    <message>
        <source>Nynorsk Norwegian</source>
        <translation>ノルウェー語（ニーノシュク）</translation>
    </message>
    <message>
        <source>Romansh</source>
        <translation>ロマンシュ語</translation>
    </message>
    <message>
        <source>Scots</source>
        <translation>スコットランド語</translation>
    </message>
    <message>
        <source>Scottish Gaelic</source>
        <translation>スコットランド・ゲール語</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>スウェーデン語</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>アイスランド語</translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation>ウェールズ語</translation>
    </message>
    <message>
        <source>Provençal</source>
        <translation>プロヴァンス語</translation>
    </message>
</context>
<context>
    <name>MagFactorDialog</name>
    <message>
        <source>Set Magnification</source>
        <translation>拡大率の設定</translation>
    </message>
    <message>
        <source>Panel Magnification Level</source>
        <translation>コマの拡大率</translation>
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
        <translation>ようこそ</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>デザイン</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>HTML Preview</source>
        <translation>HTMLプレビュー</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source> Edit</source>
        <translation> 編集</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>ツール(&amp;T)</translation>
    </message>
    <message>
        <source>Comics</source>
        <translation>コミック</translation>
    </message>
    <message>
        <source>Device Mode</source>
        <translation>デバイスモード</translation>
    </message>
    <message>
        <source>&amp;Book Preview</source>
        <translation>本のプレビュー(&amp;B)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>File Toolbar</source>
        <translation>ファイルツールバー</translation>
    </message>
    <message>
        <source>View Toolbar</source>
        <translation>表示ツールバー</translation>
    </message>
    <message>
        <source>New Comic Book...</source>
        <translation>新しいコミック...</translation>
    </message>
    <message>
        <source>New Kids&apos; Book...</source>
        <translation>新しい絵本...</translation>
    </message>
    <message>
        <source>New Kids&apos; Book</source>
        <translation>新しい絵本</translation>
    </message>
    <message>
        <source>Open ...</source>
        <translation>開く...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save for Publishing...</source>
        <translation>出版用に保存...</translation>
    </message>
    <message>
        <source>Save for Publishing</source>
        <translation>出版用に保存</translation>
    </message>
    <message>
        <source>Close Book</source>
        <translation>本を閉じる</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Page Manager</source>
        <translation>ページマネージャー</translation>
    </message>
    <message>
        <source>Toggle Page Manager</source>
        <translation>ページマネージャーの表示/非表示</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>コンソール</translation>
    </message>
    <message>
        <source>Toggle Console</source>
        <translation>コンソールの表示/非表示</translation>
    </message>
    <message>
        <source>Html View</source>
        <translation>HTMLビュー</translation>
    </message>
    <message>
        <source>Show/Hide Html View</source>
        <translation>HTMLビューの表示/非表示</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Show/Hide Preview</source>
        <translation>プレビューの表示/非表示</translation>
    </message>
    <message>
        <source>viewPortrait</source>
        <translation>縦向き表示</translation>
    </message>
    <message>
        <source>Portrait View</source>
        <translation>縦向き表示</translation>
    </message>
    <message>
        <source>viewLandscape</source>
        <translation>横向き表示</translation>
    </message>
    <message>
        <source>Landscape View</source>
        <translation>横向き表示</translation>
    </message>
    <message>
        <source>PreviousPane</source>
        <translation>前のコマ</translation>
    </message>
    <message>
        <source>Previous Panel</source>
        <translation>前のコマ</translation>
    </message>
    <message>
        <source>NextPane</source>
        <translation>次のコマ</translation>
    </message>
    <message>
        <source>Next Panel</source>
        <translation>次のコマ</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>コマ検出の設定</translation>
    </message>
    <message>
        <source>Detect Velbin Panels in all Pages</source>
        <translation>すべてのページでVelbinコマを検出</translation>
    </message>
    <message>
        <source>Add Font</source>
        <translation>フォントを追加</translation>
    </message>
    <message>
        <source>Create Book Preview...</source>
        <translation>本のプレビューを作成...</translation>
    </message>
    <message>
        <source>Create Book Preview</source>
        <translation>本のプレビューを作成</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>環境設定</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>ユーザーガイド</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>About Storiola</source>
        <translation>Storiolaについて</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>フィードバックを送信</translation>
    </message>
    <message>
        <source>Report Usage Metrics</source>
        <translation>使用状況データを送信</translation>
    </message>
    <message>
        <source>Enable and Disable Usage Metrics Reporting</source>
        <translation>使用状況データの送信を有効/無効にする</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>ツールバー</translation>
    </message>
    <message>
        <source>Detecting panels will remove all existing Velbin Panels across the book. Do you wish to proceed?</source>
        <translation>コマを検出すると、本全体の既存のVelbinコマがすべて削除されます。続行しますか？</translation>
    </message>
    <message>
        <source>Detecting Panels...</source>
        <translation>コマを検出しています...</translation>
    </message>
    <message>
        <source>Font Files (*.ttf *.otf)</source>
        <translation>フォントファイル (*.ttf *.otf)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>English</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>%1について</translation>
    </message>
    <message>
        <source>%1 - %2 Feedback</source>
        <translation>%1 - %2のフィードバック</translation>
    </message>
    <message>
        <source>Application : %1 

 We always appreciate your feedback.

 If you are reporting a problem with the application, please describe the steps you took when you encountered the problem.</source>
        <translation>アプリケーション：%1 

 フィードバックをお寄せいただきありがとうございます。

 アプリケーションの問題を報告される場合は、問題が発生したときの操作手順をご記入ください。</translation>
    </message>
    <message>
        <source>No mail program could be started to send your feedback to %1.</source>
        <translation>フィードバックを%1に送信するためのメールプログラムを起動できませんでした。</translation>
    </message>
    <message>
        <source>Please write to that address yourself.</source>
        <translation>このアドレスにご自身でメールをお送りください。</translation>
    </message>
    <message>
        <source>The font %1 was not added: %2. Nothing of the book was changed.</source>
        <translation>フォント%1は追加されませんでした：%2。本は何も変更されていません。</translation>
    </message>
</context>
<context>
    <name>MangaDesignView</name>
    <message>
        <source>Frame</source>
        <translation>フレーム</translation>
    </message>
    <message>
        <source>Manga Toolbar</source>
        <translation>マンガツールバー</translation>
    </message>
</context>
<context>
    <name>MetaDataPage</name>
    <message>
        <source>Please specify an empty folder.</source>
        <translation>空のフォルダーを指定してください。</translation>
    </message>
    <message>
        <source>Create a New Book</source>
        <translation>新しい本を作成</translation>
    </message>
    <message>
        <source>Metadata &amp; Settings</source>
        <translation>メタデータと設定</translation>
    </message>
    <message>
        <source>Metadata and Cover Image</source>
        <translation>メタデータと表紙画像</translation>
    </message>
    <message>
        <source>Title *</source>
        <translation>タイトル *</translation>
    </message>
    <message>
        <source>Author *</source>
        <translation>著者 *</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>出版社</translation>
    </message>
    <message>
        <source>Cover Image *</source>
        <translation>表紙画像 *</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Where would you like to save your new book?</source>
        <translation>新しい本をどこに保存しますか？</translation>
    </message>
    <message>
        <source>Location *</source>
        <translation>保存場所 *</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>詳細設定</translation>
    </message>
    <message>
        <source>HTML TOC</source>
        <translation>HTML目次</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation>枠線の幅</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>枠線の色</translation>
    </message>
    <message>
        <source>Velbin Panels</source>
        <translation>Velbinコマ</translation>
    </message>
    <message>
        <source>Virtual Panel Movement</source>
        <translation>仮想コマの移動</translation>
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
        <translation>仮想コマ</translation>
    </message>
    <message>
        <source>Title is mandatory!</source>
        <translation>タイトルは必須です。</translation>
    </message>
    <message>
        <source>Author is mandatory!</source>
        <translation>著者は必須です。</translation>
    </message>
    <message>
        <source>Please specify a cover image</source>
        <translation>表紙画像を指定してください</translation>
    </message>
    <message>
        <source>Invalid color!</source>
        <translation>無効な色です。</translation>
    </message>
    <message>
        <source>A cover image is required. You can change the cover image later if you prefer.</source>
        <translation>表紙画像は必須です。表紙画像は後から変更することもできます。</translation>
    </message>
    <message>
        <source>Choose Cover image</source>
        <translation>表紙画像を選択</translation>
    </message>
    <message>
        <source>Choose HTML TOC</source>
        <translation>HTML目次を選択</translation>
    </message>
    <message>
        <source>HTML (*.html *.htm *.xhtml)</source>
        <translation>HTML (*.html *.htm *.xhtml)</translation>
    </message>
    <message>
        <source>Select Folder for Comic</source>
        <translation>コミックのフォルダーを選択</translation>
    </message>
    <message>
        <source>WARNING : Border Styles will work only with pages created with %1</source>
        <translation>警告：枠線のスタイルは%1で作成したページでのみ機能します</translation>
    </message>
    <message>
        <source>Could not open %1: it is not a regular file.</source>
        <translation>%1を開けませんでした。通常のファイルではありません。</translation>
    </message>
</context>
<context>
    <name>NcxDocument</name>
    <message>
        <source>the file cannot be opened</source>
        <translation>ファイルを開けません</translation>
    </message>
    <message>
        <source>%1 on line %2 at column %3</source>
        <translation>%1（%2行目、%3列目）</translation>
    </message>
</context>
<context>
    <name>OPFDocument</name>
    <message>
        <source>OPF parse error: %1 on line %2 at column %3</source>
        <translation>OPFの解析エラー（%2行目、%3列目）：%1</translation>
    </message>
</context>
<context>
    <name>OpenBookThread</name>
    <message>
        <source>Could not open %1. Valid OPF not found.</source>
        <translation>%1を開けませんでした。有効なOPFが見つかりません。</translation>
    </message>
    <message>
        <source>The folder %1 already exists and is not empty, so the book was not copied there: it was opened from %2.</source>
        <translation>フォルダー%1はすでに存在し、空ではないため、本はそこにコピーされませんでした。本は%2から開かれています。</translation>
    </message>
    <message>
        <source>The book could not be copied to %1: it was opened from %2.</source>
        <translation>本を%1にコピーできませんでした。本は%2から開かれています。</translation>
    </message>
    <message>
        <source>Could not open %1: it is not a regular file.</source>
        <translation>%1を開けませんでした。通常のファイルではありません。</translation>
    </message>
</context>
<context>
    <name>PageToolbar</name>
    <message>
        <source>Page Toolbar</source>
        <translation>ページツールバー</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>ページ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Page Property</source>
        <translation>ページのプロパティ</translation>
    </message>
    <message>
        <source>Edit to change page order</source>
        <translation>編集してページの順序を変更</translation>
    </message>
    <message>
        <source>Edit to change page name in NCX</source>
        <translation>編集してNCXのページ名を変更</translation>
    </message>
    <message>
        <source>Select to change page properties in Spine</source>
        <translation>選択してスパインのページのプロパティを変更</translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation>標準ページ</translation>
    </message>
    <message>
        <source>Facing Page Left</source>
        <translation>左右ページ（左）</translation>
    </message>
    <message>
        <source>Facing Page Right</source>
        <translation>左右ページ（右）</translation>
    </message>
    <message>
        <source>Double Page Spread - Left</source>
        <translation>見開き（左）</translation>
    </message>
    <message>
        <source>Double Page Spread - Right</source>
        <translation>見開き（右）</translation>
    </message>
</context>
<context>
    <name>PaneDetectionSettingsDialog</name>
    <message>
        <source>Panel Detection Settings</source>
        <translation>コマ検出の設定</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Override Book level setting</source>
        <translation>本単位の設定を上書き</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>背景色：</translation>
    </message>
    <message>
        <source>Exclude from Panel Detection</source>
        <translation>コマ検出の対象外にする</translation>
    </message>
    <message>
        <source>Left Margin:</source>
        <translation>左余白：</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Right Margin</source>
        <translation>右余白</translation>
    </message>
    <message>
        <source>Top Margin</source>
        <translation>上余白</translation>
    </message>
    <message>
        <source>Bottom Margin</source>
        <translation>下余白</translation>
    </message>
    <message>
        <source>Merge Overlapping  Rectangles</source>
        <translation>重なり合う矩形を結合</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>ページ：</translation>
    </message>
</context>
<context>
    <name>PanelManagerDock</name>
    <message>
        <source>Panel Manager</source>
        <translation>コママネージャー</translation>
    </message>
    <message>
        <source>Delete Panel</source>
        <translation>コマを削除</translation>
    </message>
    <message>
        <source>Delete All Panels</source>
        <translation>すべてのコマを削除</translation>
    </message>
    <message>
        <source>Panel Manager Controls</source>
        <translation>コママネージャーのコントロール</translation>
    </message>
</context>
<context>
    <name>PanelManagerTree</name>
    <message>
        <source>Delete Panel View and Text</source>
        <translation>コマ表示とテキストを削除</translation>
    </message>
    <message>
        <source>Panel Number: </source>
        <translation>コマ番号： </translation>
    </message>
    <message>
        <source>Delete Panel</source>
        <translation>コマを削除</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all the panels?</source>
        <translation>すべてのコマを削除してもよろしいですか？</translation>
    </message>
    <message>
        <source>Delete All Panels</source>
        <translation>すべてのコマを削除</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this panel?</source>
        <translation>このコマを削除してもよろしいですか？</translation>
    </message>
</context>
<context>
    <name>PanelSelectionPage</name>
    <message>
        <source>Create a New Book</source>
        <translation>新しい本を作成</translation>
    </message>
    <message>
        <source>Panel Selection</source>
        <translation>コマの選択</translation>
    </message>
    <message>
        <source>What is the Language of your Book?</source>
        <translation>本の言語は何ですか？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>(Recommended) </source>
        <translation>（推奨） </translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Would you like to create Velbin Panel View?</source>
        <translation>Velbinコマ表示を作成しますか？</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>縦向き</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>横向き</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>固定なし</translation>
    </message>
    <message>
        <source>What is the orientation of your book?</source>
        <translation>本の向きはどちらですか？</translation>
    </message>
    <message>
        <source>Left-to-Right</source>
        <translation>左から右</translation>
    </message>
    <message>
        <source>Right-to-Left</source>
        <translation>右から左</translation>
    </message>
    <message>
        <source>What is the page turn direction of your book?</source>
        <translation>本のページめくり方向はどちらですか？</translation>
    </message>
    <message>
        <source>What is the canvas size of your book (original resolution)?</source>
        <translation>本のキャンバスサイズ（元の解像度）はいくつですか？</translation>
    </message>
    <message>
        <source>w:</source>
        <translation>幅：</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>h:</source>
        <translation>高さ：</translation>
    </message>
    <message>
        <source>Yes  (Minimum 2GB of RAM is required for this feature)</source>
        <translation>はい  （この機能には2GB以上のRAMが必要です）</translation>
    </message>
    <message>
        <source>Would you like to add HD Images? </source>
        <translation>HD画像を追加しますか？ </translation>
    </message>
    <message>
        <source>Please select language of the book</source>
        <translation>本の言語を選択してください</translation>
    </message>
    <message>
        <source>The language of your book will determine defaults for various book settings.</source>
        <translation>本の言語によって、本のさまざまな設定の既定値が決まります。</translation>
    </message>
    <message>
        <source>For page turn direction, select Left-to-Right or Right-to-Left based on the direction you want your readers to turn pages.</source>
        <translation>ページめくり方向には、読者にページをめくってほしい方向に合わせて「左から右」または「右から左」を選択します。</translation>
    </message>
    <message>
        <source>Original resolution size reflects the full dimensions of the image. The default values are width: 1200 px, height: 1920 px. &lt;br/&gt;The maximum value permitted for either setting is 1920 px. If the image dimensions are wider or taller than 1920 px, please enter scaled down values in correct aspect ratio of your images. Velbin will maintain aspect ratio for your book based on values you enter.</source>
        <translation>元の解像度は画像の実寸を表します。既定値は幅1200px、高さ1920pxです。&lt;br/&gt;どちらも最大値は1920pxです。画像の幅または高さが1920pxを超える場合は、画像の縦横比を保って縮小した値を入力してください。Velbinは入力された値に基づいて本の縦横比を維持します。</translation>
    </message>
    <message>
        <source>This will let you use HD Images when adding pages to your Velbin book. Minumum 2GB of RAM is required for this feature</source>
        <translation>Velbinの本にページをHD画像で追加できるようになります。この機能には2GB以上のRAMが必要です</translation>
    </message>
</context>
<context>
    <name>PanelToolBar</name>
    <message>
        <source>Panel View:</source>
        <translation>コマ表示：</translation>
    </message>
    <message>
        <source>Active Area:</source>
        <translation>アクティブ領域：</translation>
    </message>
    <message>
        <source>Panel Toolbar</source>
        <translation>コマツールバー</translation>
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
        <translation>幅 (px)：</translation>
    </message>
    <message>
        <source>height (px) :</source>
        <translation>高さ (px)：</translation>
    </message>
</context>
<context>
    <name>PictureGuard</name>
    <message>
        <source>Books cannot be opened: a part of Storiola is missing or cannot be loaded (%1). Without it, an image in a book could make Storiola read files outside the book. Please install Storiola again.</source>
        <translation>本を開けません。Storiolaの一部が見つからないか、読み込めません（%1）。これがないと、本の中の画像によってStoriolaが本の外のファイルを読み込むおそれがあります。Storiolaをもう一度インストールしてください。</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <source>it is empty</source>
        <translation>空です</translation>
    </message>
    <message>
        <source>it is an icon file; the program reads pictures in PNG, JPEG, TIFF, PPM, BMP and GIF only</source>
        <translation>アイコンファイルです（このプログラムが読み込む画像はPNG、JPEG、TIFF、PPM、BMP、GIFのみです）</translation>
    </message>
    <message>
        <source>it is an SVG drawing; the program reads pictures in PNG, JPEG, TIFF, PPM, BMP and GIF only</source>
        <translation>SVG図形です（このプログラムが読み込む画像はPNG、JPEG、TIFF、PPM、BMP、GIFのみです）</translation>
    </message>
    <message>
        <source>it is a WebP picture; the program reads pictures in PNG, JPEG, TIFF, PPM, BMP and GIF only</source>
        <translation>WebP画像です（このプログラムが読み込む画像はPNG、JPEG、TIFF、PPM、BMP、GIFのみです）</translation>
    </message>
    <message>
        <source>it is a PDF document; the program reads pictures in PNG, JPEG, TIFF, PPM, BMP and GIF only</source>
        <translation>PDF文書です（このプログラムが読み込む画像はPNG、JPEG、TIFF、PPM、BMP、GIFのみです）</translation>
    </message>
    <message>
        <source>it is in another format; the program reads pictures in PNG, JPEG, TIFF, PPM, BMP and GIF only</source>
        <translation>対応していない形式です（このプログラムが読み込む画像はPNG、JPEG、TIFF、PPM、BMP、GIFのみです）</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>it cannot be opened</source>
        <translation>開けません</translation>
    </message>
    <message>
        <source>it is too large (%1); the program reads no picture larger than %2</source>
        <translation>大きすぎます（%1。このプログラムが読み込む画像は%2までです）</translation>
    </message>
    <message>
        <source>it lies outside the book folder</source>
        <translation>本のフォルダーの外にあります</translation>
    </message>
    <message numerus="yes">
        <source>it measures %1 × %2; the program takes no page image of more than %n million pixels</source>
        <translation>
            <numerusform>サイズが%1 × %2です（このプログラムは%nメガピクセルを超えるページ画像を使用しません）</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Open a book with: Launcher &lt;book.quib&gt;</source>
        <translation>本を開くには：Launcher &lt;book.quib&gt;</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>This book cannot be shown. %1</source>
        <translation>この本を表示できません。%1</translation>
    </message>
    <message>
        <source>This book has no pages.</source>
        <translation>この本にはページがありません。</translation>
    </message>
    <message>
        <source>This page has no picture.</source>
        <translation>このページには画像がありません。</translation>
    </message>
    <message>
        <source>This page&apos;s picture is unreadable.</source>
        <translation>このページの画像を読み込めません。</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>%2ページ中%1ページ目</translation>
    </message>
    <message>
        <source>This page&apos;s picture is not shown: %1</source>
        <translation>このページの画像は表示しません：%1</translation>
    </message>
    <message>
        <source>This page is not shown: %1</source>
        <translation>このページは表示しません：%1</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>読み込めません</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) that the page gives inline not shown</source>
        <translation>
            <numerusform>ページがインラインで指定した画像%n個は表示されません</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PropertiesDock</name>
    <message>
        <source>Properties</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>New Class</source>
        <translation>新しいクラス</translation>
    </message>
    <message>
        <source>New Style</source>
        <translation>新しいスタイル</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Deletes Current Item</source>
        <translation>現在の項目を削除</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Properties Toolbar</source>
        <translation>プロパティツールバー</translation>
    </message>
</context>
<context>
    <name>PropertiesTree</name>
    <message>
        <source>Classes</source>
        <translation>クラス</translation>
    </message>
    <message>
        <source>Styles</source>
        <translation>スタイル</translation>
    </message>
    <message>
        <source>New Class</source>
        <translation>新しいクラス</translation>
    </message>
    <message>
        <source>New Style</source>
        <translation>新しいスタイル</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Comic Book</source>
        <translation>コミック</translation>
    </message>
    <message>
        <source>Kids&apos; Book</source>
        <translation>絵本</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>本</translation>
    </message>
    <message>
        <source>Page Specific CSS</source>
        <translation>ページ固有のCSS</translation>
    </message>
</context>
<context>
    <name>QWizard</name>
    <message>
        <source>Go Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Start Adding Pages</source>
        <translation>ページの追加を開始</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel?</source>
        <translation>キャンセルしてもよろしいですか？</translation>
    </message>
</context>
<context>
    <name>Quib</name>
    <message>
        <source>Internal Error: %1</source>
        <translation>内部エラー：%1</translation>
    </message>
    <message>
        <source>Error: Source Not Found in %1</source>
        <translation>エラー：%1にソースが見つかりません</translation>
    </message>
    <message>
        <source>Error: Source not found!</source>
        <translation>エラー：ソースが見つかりません。</translation>
    </message>
</context>
<context>
    <name>QuibImporter</name>
    <message>
        <source>Opening Quib: </source>
        <translation>Quibを開いています： </translation>
    </message>
    <message>
        <source>Quib Opened: %1</source>
        <translation>Quibを開きました：%1</translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>it lies outside the book folder</source>
        <translation>本のフォルダーの外にあります</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>its stylesheet %1 lies outside the book folder</source>
        <translation>そのスタイルシート%1が本のフォルダーの外にあります</translation>
    </message>
    <message>
        <source>its stylesheet %1 is not a regular file</source>
        <translation>そのスタイルシート%1は通常のファイルではありません</translation>
    </message>
    <message>
        <source>its stylesheet %1 is not read: %2</source>
        <translation>そのスタイルシート%1は読み込まれません：%2</translation>
    </message>
    <message>
        <source>it would take %1 as the program writes it; the program reads no file of its kind larger than %2</source>
        <translation>このプログラムが書き出すと%1になります（このプログラムが読み込むこの種類のファイルは%2までです）</translation>
    </message>
    <message>
        <source>it is written in %1; the program reads a file of its kind only in UTF-8 or UTF-16</source>
        <translation>%1で書かれています（このプログラムはこの種類のファイルをUTF-8またはUTF-16でのみ読み込みます）</translation>
    </message>
    <message>
        <source>its document type declares entities or attributes of its own, which the program does not read in a file of its kind</source>
        <translation>文書型が独自のエンティティまたは属性を宣言しています。このプログラムはこの種類のファイルでそれを読み込みません</translation>
    </message>
    <message>
        <source>its declaration names the encoding %1, which does not read its own first bytes; the program reads no such file</source>
        <translation>宣言がエンコーディング%1を指定していますが、それでは自身の最初のバイトを読めません。このプログラムはそのようなファイルを読み込みません</translation>
    </message>
    <message>
        <source>it gives inline what is no picture the program reads</source>
        <translation>このプログラムが読み込む画像ではないものをインラインで指定しています</translation>
    </message>
    <message>
        <source>it names a stylesheet instruction (xml-stylesheet), which the program applies to no page</source>
        <translation>スタイルシート命令（xml-stylesheet）を指定しています。このプログラムはそれをどのページにも適用しません</translation>
    </message>
</context>
<context>
    <name>RichTextToolbar</name>
    <message>
        <source>Rich Text Toolbar</source>
        <translation>リッチテキストツールバー</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>フォントファミリー</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>太字</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>下線</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>文字の色</translation>
    </message>
    <message>
        <source>Insert Image</source>
        <translation>画像を挿入</translation>
    </message>
    <message>
        <source>Line Height</source>
        <translation>行の高さ</translation>
    </message>
    <message>
        <source>Letter Spacing</source>
        <translation>文字間隔</translation>
    </message>
    <message>
        <source>Insert Images</source>
        <translation>画像を挿入</translation>
    </message>
    <message>
        <source>Image Files (*jpg *.jpeg *.png *.bmp)</source>
        <translation>画像ファイル (*jpg *.jpeg *.png *.bmp)</translation>
    </message>
    <message>
        <source>The image %1 could not be copied into the book, so it was not inserted.</source>
        <translation>画像%1を本にコピーできなかったため、挿入しませんでした。</translation>
    </message>
    <message>
        <source>Could not open %1: it is not a regular file.</source>
        <translation>%1を開けませんでした。通常のファイルではありません。</translation>
    </message>
</context>
<context>
    <name>ScaleImageThread</name>
    <message>
        <source>Please wait. An image is still being processed.</source>
        <translation>お待ちください。画像をまだ処理しています。</translation>
    </message>
</context>
<context>
    <name>SearchToolBar</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Enter Keyword</source>
        <translation>キーワードを入力</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
</context>
<context>
    <name>ServedFile</name>
    <message>
        <source>it is a page, which the program shows inside no other page</source>
        <translation>ページです。このプログラムはページを別のページの中に表示しません</translation>
    </message>
    <message numerus="yes">
        <source>it measures %1 × %2; the program shows no picture of more than %n million pixels</source>
        <translation>
            <numerusform>サイズが%1 × %2です（このプログラムは%nメガピクセルを超える画像を表示しません）</numerusform>
        </translation>
    </message>
    <message>
        <source>its header tells no size; the program shows no picture whose pixels it cannot count</source>
        <translation>ヘッダーにサイズがありません（このプログラムはピクセル数を数えられない画像を表示しません）</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Preferences</source>
        <translation>環境設定</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Category Name</source>
        <translation>カテゴリ名</translation>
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
        <translation>一般</translation>
    </message>
</context>
<context>
    <name>SourceFolder</name>
    <message>
        <source>The book carries no source.</source>
        <translation>本にソースファイルが含まれていません。</translation>
    </message>
    <message>
        <source>No temporary folder could be made.</source>
        <translation>一時フォルダーを作成できませんでした。</translation>
    </message>
    <message>
        <source>The book&apos;s source cannot be read.</source>
        <translation>本のソースファイルを読み込めません。</translation>
    </message>
    <message>
        <source>The book&apos;s source is no zip archive.</source>
        <translation>本のソースファイルはZIPアーカイブではありません。</translation>
    </message>
    <message>
        <source>The book&apos;s source holds an unsafe entry: %1</source>
        <translation>本のソースファイルに安全でない項目があります：%1</translation>
    </message>
    <message>
        <source>The book&apos;s source cannot be unpacked.</source>
        <translation>本のソースファイルを展開できません。</translation>
    </message>
    <message>
        <source>The book&apos;s source is damaged.</source>
        <translation>本のソースファイルが破損しています。</translation>
    </message>
    <message>
        <source>The book&apos;s source holds %1, which unpacks to more than %2, the most the program takes of a file of its kind.</source>
        <translation>本のソースファイルに含まれる%1は展開すると%2を超えます。これはこの種類のファイルとしてプログラムが受け付ける上限です。</translation>
    </message>
    <message>
        <source>The book&apos;s source unpacks to more than %1 in all.</source>
        <translation>本のソースファイルは展開すると合計で%1を超えます。</translation>
    </message>
</context>
<context>
    <name>TOCDocument</name>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>it lies outside the book folder</source>
        <translation>本のフォルダーの外にあります</translation>
    </message>
</context>
<context>
    <name>TargetDefinitionDialog</name>
    <message>
        <source>Edit Panel View</source>
        <translation>コマ表示を編集</translation>
    </message>
</context>
<context>
    <name>TextDetection</name>
    <message>
        <source>Detecting text in the tap target&apos;s area...</source>
        <translation>タップ領域内のテキストを検出しています...</translation>
    </message>
</context>
<context>
    <name>TextDetectionResults</name>
    <message>
        <source>Text Detection Result</source>
        <translation>テキスト検出の結果</translation>
    </message>
    <message>
        <source>Auto generate popup</source>
        <translation>ポップアップを自動生成</translation>
    </message>
</context>
<context>
    <name>TextRecognizer</name>
    <message>
        <source>Text could not be detected: the text recognition program (%1) was not found.</source>
        <translation>テキストを検出できませんでした：テキスト認識プログラム（%1）が見つかりません。</translation>
    </message>
    <message>
        <source>Text could not be detected: no temporary folder.</source>
        <translation>テキストを検出できませんでした：一時フォルダーがありません。</translation>
    </message>
    <message>
        <source>Text could not be detected: the image could not be written.</source>
        <translation>テキストを検出できませんでした：画像を書き込めませんでした。</translation>
    </message>
    <message>
        <source>Text could not be detected: %1 did not start (%2).</source>
        <translation>テキストを検出できませんでした：%1が起動しませんでした（%2）。</translation>
    </message>
    <message>
        <source>Text could not be detected: %1 failed (%2).</source>
        <translation>テキストを検出できませんでした：%1が失敗しました（%2）。</translation>
    </message>
    <message>
        <source>exit code %1</source>
        <translation>終了コード%1</translation>
    </message>
    <message>
        <source>Text could not be detected: %1 wrote no result.</source>
        <translation>テキストを検出できませんでした：%1が結果を出力しませんでした。</translation>
    </message>
    <message>
        <source>No text was detected in the tap target&apos;s area.</source>
        <translation>タップ領域内にテキストは検出されませんでした。</translation>
    </message>
    <message>
        <source>it crashed</source>
        <translation>異常終了</translation>
    </message>
    <message numerus="yes">
        <source>Text detection ran out of time: %1 did not finish within %n second(s). This does not mean that the area holds no text; try again when the computer is less busy, or with a smaller tap target.</source>
        <translation>
            <numerusform>テキスト検出が時間切れになりました：%1が%n秒以内に終了しませんでした。この領域にテキストがないという意味ではありません。コンピューターの負荷が低いときに、またはタップ領域を小さくして、もう一度お試しください。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TutorialPage</name>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation>新しい絵本を作成</translation>
    </message>
    <message>
        <source>Getting Started</source>
        <translation>はじめに</translation>
    </message>
</context>
<context>
    <name>UnzipWrapper</name>
    <message>
        <source>Unable to locate File: </source>
        <translation>ファイルが見つかりません： </translation>
    </message>
    <message>
        <source>Unable to retrieve File Information: </source>
        <translation>ファイル情報を取得できません： </translation>
    </message>
    <message>
        <source>Unable to retrieve Open File: </source>
        <translation>ファイルを開けません： </translation>
    </message>
    <message>
        <source>Error closing file: </source>
        <translation>ファイルを閉じる際にエラーが発生しました： </translation>
    </message>
    <message>
        <source>Unable to create File: </source>
        <translation>ファイルを作成できません： </translation>
    </message>
    <message>
        <source>Unable to write File: </source>
        <translation>ファイルに書き込めません： </translation>
    </message>
    <message>
        <source>Refused to write outside the output folder: </source>
        <translation>出力フォルダーの外への書き込みを拒否しました： </translation>
    </message>
    <message>
        <source>Unsafe archive entry skipped: </source>
        <translation>安全でないアーカイブ項目をスキップしました： </translation>
    </message>
    <message>
        <source>Unable to create directory: </source>
        <translation>ディレクトリを作成できません： </translation>
    </message>
    <message>
        <source>Unable to create directory %1 under %2</source>
        <translation>%2の下にディレクトリ%1を作成できません</translation>
    </message>
    <message>
        <source>Extracting File %1 failed!</source>
        <translation>ファイル%1の展開に失敗しました。</translation>
    </message>
    <message>
        <source>File size differs from the archive&apos;s record: </source>
        <translation>ファイルサイズがアーカイブの記録と異なります： </translation>
    </message>
    <message>
        <source>Archive entry appears more than once, only its first copy is used: </source>
        <translation>アーカイブの項目が複数回含まれています。最初の1つだけを使用します： </translation>
    </message>
    <message>
        <source>Unpacking stopped: %1 unpacks to more than %2 in all.</source>
        <translation>展開を中止しました：%1を展開すると合計で%2を超えます。</translation>
    </message>
    <message>
        <source>Unpacking stopped: %1 holds %2, which unpacks to more than %3, the most the program takes of a file of its kind.</source>
        <translation>展開を中止しました：%1に含まれる%2は展開すると%3を超えます。これはこの種類のファイルとしてプログラムが受け付ける上限です。</translation>
    </message>
    <message>
        <source>its files unpack to more than %1 in all</source>
        <translation>展開すると中のファイルが合計で%1を超えます</translation>
    </message>
    <message>
        <source>its entry %1 unpacks to more than %2, the most the program takes of a file of its kind</source>
        <translation>中の項目%1は展開すると%2を超えます（この種類のファイルとしてプログラムが受け付ける上限です）</translation>
    </message>
</context>
<context>
    <name>ValidationResultDialog</name>
    <message>
        <source>Validation Results</source>
        <translation>検証結果</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>ファイル名</translation>
    </message>
</context>
<context>
    <name>Velbin::BookFactory</name>
    <message>
        <source>Cover image could not be scaled or copied!</source>
        <translation>表紙画像を拡大縮小またはコピーできませんでした。</translation>
    </message>
    <message>
        <source>The book %1 cannot be opened: there is no such file.</source>
        <translation>本%1を開けません：そのファイルはありません。</translation>
    </message>
    <message>
        <source>The book %1 cannot be opened: %2</source>
        <translation>本%1を開けません：%2</translation>
    </message>
    <message>
        <source>The last save of this book was cut short before it changed any file. The book opens as it was before that save; its journal %1 was removed.</source>
        <translation>この本の前回の保存は、ファイルを変更する前に中断されました。本はその保存の前の状態で開きます。保存の記録%1は削除しました。</translation>
    </message>
    <message>
        <source>The save journal %1 is not one that a save of this book could have written. It was removed without changing any file.</source>
        <translation>保存の記録%1は、この本の保存で書かれたものではありません。ファイルを変更せずに削除しました。</translation>
    </message>
    <message numerus="yes">
        <source>%n entries of the save journal named files outside the book or no file of a save; they were ignored.</source>
        <translation>
            <numerusform>保存の記録のうち%n件の項目は、本の外のファイル、または保存のファイルではないものを指していたため、無視しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n temporary file(s) left by a save that was cut short were removed.</source>
        <translation>
            <numerusform>中断された保存が残した一時ファイル%n個を削除しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>The book %1 cannot be opened: it is not a regular file.</source>
        <translation>本%1を開けません：通常のファイルではありません。</translation>
    </message>
    <message numerus="yes">
        <source>The last save of this book was cut short while it was putting its files in place. It has now been finished from its journal %1: %n file(s) were put in place now; files it had put in place before it was cut short: %2; files removed: %3.</source>
        <translation>
            <numerusform>この本の前回の保存は、ファイルを配置している途中で中断されました。保存の記録%1に基づいて完了しました。今回配置したファイル：%n個、中断前に配置済みだったファイル：%2個、削除したファイル：%3個。</numerusform>
        </translation>
    </message>
    <message>
        <source>The book %1 cannot be opened: its package could not be read (%2).</source>
        <translation>本%1を開けません：パッケージを読み込めませんでした（%2）。</translation>
    </message>
</context>
<context>
    <name>Velbin::CSSEditingData</name>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
</context>
<context>
    <name>Velbin::CSSEditingJSB</name>
    <message>
        <source>Read Only CSS File!</source>
        <translation>読み取り専用のCSSファイルです。</translation>
    </message>
    <message>
        <source>File inaccessible or does not exist!</source>
        <translation>ファイルにアクセスできないか、ファイルが存在しません。</translation>
    </message>
    <message>
        <source>This stylesheet lies outside the book&apos;s folder and is not shown.</source>
        <translation>このスタイルシートは本のフォルダーの外にあるため、表示しません。</translation>
    </message>
    <message>
        <source>This stylesheet is not shown: %1.</source>
        <translation>このスタイルシートは表示されません：%1。</translation>
    </message>
</context>
<context>
    <name>Velbin::ComicBook</name>
    <message>
        <source>The book&apos;s stylesheet could not be saved; the book keeps its unsaved changes</source>
        <translation>本のスタイルシートを保存できませんでした。本の未保存の変更はそのまま残っています</translation>
    </message>
    <message>
        <source>The book&apos;s stylesheet was not saved, because the program would not read it again: %1</source>
        <translation>本のスタイルシートは保存されませんでした。このプログラムが再び読み込めないためです：%1</translation>
    </message>
</context>
<context>
    <name>Velbin::ComicPageLayout</name>
    <message>
        <source>Page %1 could not be loaded</source>
        <translation>ページ%1を読み込めませんでした</translation>
    </message>
    <message>
        <source>Page %1 could not be read</source>
        <translation>ページ%1を読み取れませんでした</translation>
    </message>
</context>
<context>
    <name>Velbin::FixedLayoutBook</name>
    <message>
        <source>Page-%1</source>
        <translation>ページ-%1</translation>
    </message>
    <message>
        <source>File Not Found: %1</source>
        <translation>ファイルが見つかりません：%1</translation>
    </message>
    <message>
        <source>WARNING: Invalid Original Resolution</source>
        <translation>警告：元の解像度が無効です</translation>
    </message>
    <message>
        <source>The book could not be saved completely; it keeps its unsaved changes</source>
        <translation>本を完全には保存できませんでした。未保存の変更はそのまま残っています</translation>
    </message>
    <message>
        <source>The navigation file %1 could not be read (%2). It was made again from the book&apos;s pages; save the book to replace the unreadable file.</source>
        <translation>ナビゲーションファイル%1を読み込めませんでした（%2）。本のページから作り直しました。読み込めないファイルを置き換えるには、本を保存してください。</translation>
    </message>
    <message>
        <source>Page %1 could not be saved: its markup could not be had.</source>
        <translation>ページ%1を保存できませんでした：マークアップを取得できませんでした。</translation>
    </message>
    <message>
        <source>The book&apos;s log %1 is a link or lies outside the book folder, so the book writes no log of its own; the program&apos;s log has everything.</source>
        <translation>本のログ%1はリンクであるか本のフォルダーの外にあるため、本は独自のログを書きません。プログラムのログにすべて記録されます。</translation>
    </message>
    <message>
        <source>The book&apos;s log %1 is not a regular file, so the book writes no log of its own; the program&apos;s log has everything.</source>
        <translation>本のログ%1は通常のファイルではないため、本は独自のログを書きません。プログラムのログにすべて記録されます。</translation>
    </message>
    <message>
        <source>it lies outside the book folder</source>
        <translation>本のフォルダーの外にあります</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>%1 was saved as its last well-formed version: your HTML edit of it is not well-formed XHTML (line %2, column %3: %4). Correct it in the HTML tab, then save again.</source>
        <translation>%1は最後の整形式のバージョンで保存されました。HTMLの編集内容が整形式のXHTMLではありません（%2行、%3列：%4）。HTMLビューで修正してから、もう一度保存してください。</translation>
    </message>
    <message>
        <source>The converted page image %1 could not be read; the book was not saved.</source>
        <translation>変換したページ画像%1を読み込めませんでした。本は保存されていません。</translation>
    </message>
    <message numerus="yes">
        <source>%n entries of the book&apos;s page order name a page already listed and were left out, so that each page is listed once: %1</source>
        <translation>
            <numerusform>本のページ順の%n件の項目が既に一覧にあるページを指しているため、各ページが一度だけ一覧に載るように除外しました：%1</numerusform>
        </translation>
    </message>
    <message>
        <source>the book&apos;s font stylesheet %1 is not read: %2</source>
        <translation>本のフォントスタイルシート%1は読み込まれません：%2</translation>
    </message>
    <message>
        <source>with it the book&apos;s font stylesheet %1 would be larger than the program reads: %2</source>
        <translation>追加すると本のフォントスタイルシート%1がこのプログラムの読み込める大きさを超えます：%2</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>読み込めませんでした</translation>
    </message>
    <message>
        <source>Page %1 is not shown: %2. The book keeps it as it is, in its place; it cannot be compiled until the page is mended or deleted.</source>
        <translation>ページ%1は表示されません：%2。本はこのページをそのままの位置に保持します。ページを修正するか削除するまで、本はビルドできません。</translation>
    </message>
    <message>
        <source>it is not a TrueType or OpenType font that the program reads</source>
        <translation>このプログラムが読み込めるTrueTypeまたはOpenTypeフォントではありません</translation>
    </message>
    <message>
        <source>The book&apos;s stylesheet %1 is not read: %2. The book keeps it as it is, in its place, and its pages are shown without it; the book cannot be compiled until the stylesheet is mended and the book opened again.</source>
        <translation>本のスタイルシート%1は読み込まれません：%2。本はこのスタイルシートをそのままの位置に保持し、ページはこのスタイルシートなしで表示されます。スタイルシートを修正して本を開き直すまで、本はビルドできません。</translation>
    </message>
    <message>
        <source>The table of contents %1 is not read: %2. The book keeps it as it is, in its place.</source>
        <translation>目次%1は読み込まれません：%2。本はこの目次をそのままの位置に保持します。</translation>
    </message>
    <message>
        <source>The navigation file %1 was not saved: %2. No file of the book was written.</source>
        <translation>ナビゲーションファイル%1は保存されませんでした：%2。本のファイルは書き込まれていません。</translation>
    </message>
    <message>
        <source>The package %1 was not saved: %2. No file of the book was written.</source>
        <translation>パッケージ%1は保存されませんでした：%2。本のファイルは書き込まれていません。</translation>
    </message>
    <message>
        <source>%1 on %2: %3</source>
        <extracomment>A picture of the book, the pages that show it by their names (&quot;Page-2, Page-5&quot;), and why the program does not read it.</extracomment>
        <translation>%1（%2）：%3</translation>
    </message>
    <message>
        <source>the book&apos;s font stylesheet %1 cannot take its rule: %2</source>
        <translation>本のフォントスタイルシート%1にこのルールを追加できません：%2</translation>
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
        <translation>本のコンパイラーが予期せず終了しました。</translation>
    </message>
    <message>
        <source>Couldn&apos;t save file at the specified location. Saved to %1</source>
        <translation>指定した場所にファイルを保存できませんでした。%1に保存しました</translation>
    </message>
</context>
<context>
    <name>Velbin::ImageElement</name>
    <message>
        <source>Image cannot be read %1</source>
        <translation>画像を読み込めません：%1</translation>
    </message>
    <message>
        <source>Failed to save actual image %1</source>
        <translation>元の画像を保存できませんでした：%1</translation>
    </message>
    <message>
        <source>Failed to save scaled image %1</source>
        <translation>縮小した画像を保存できませんでした：%1</translation>
    </message>
    <message>
        <source>Failed loading %1</source>
        <translation>%1の読み込みに失敗しました</translation>
    </message>
    <message>
        <source>Image scaling failed</source>
        <translation>画像の拡大縮小に失敗しました</translation>
    </message>
    <message>
        <source>Failed to save scaled thumb image of %1</source>
        <translation>%1の縮小サムネイル画像を保存できませんでした</translation>
    </message>
    <message numerus="yes">
        <source>%1 has more than %n million pixels and is not taken as a page image</source>
        <translation>
            <numerusform>%1は%nメガピクセルを超えるため、ページ画像として使用しません</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Velbin::ImageReplacement</name>
    <message>
        <source>its width and height are unknown</source>
        <translation>幅と高さが不明です</translation>
    </message>
    <message>
        <source>Cannot copy the selected file to its new place; the image was not replaced.</source>
        <translation>選択したファイルを新しい場所にコピーできません。画像は置き換えられませんでした。</translation>
    </message>
    <message>
        <source>The image was replaced, but its old thumbnail could not be removed.</source>
        <translation>画像は置き換えられましたが、古いサムネイルを削除できませんでした。</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
</context>
<context>
    <name>Velbin::ImageUtils</name>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.pdf *.tif *.tiff *.ppm)</source>
        <extracomment>Keep the patterns in brackets as they are.</extracomment>
        <translation>画像 (*.png *.jpg *.jpeg *.pdf *.tif *.tiff *.ppm)</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.pdf)</source>
        <extracomment>Keep the patterns in brackets as they are.</extracomment>
        <translation>画像 (*.png *.jpg *.jpeg *.bmp *.pdf)</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp)</source>
        <extracomment>Keep the patterns in brackets as they are.</extracomment>
        <translation>画像 (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <extracomment>Keep the patterns in brackets as they are.</extracomment>
        <translation>PDFファイル (*.pdf)</translation>
    </message>
</context>
<context>
    <name>Velbin::KidsBook</name>
    <message>
        <source>%1 was not moved: its text boxes could not be read</source>
        <translation>%1は移動されませんでした：テキストボックスを読み取れませんでした</translation>
    </message>
    <message>
        <source>The page sides were not moved: %1.</source>
        <translation>ページの左右は移動されませんでした：%1。</translation>
    </message>
    <message>
        <source>Moving the page sides stopped at %1: %2.</source>
        <translation>ページの左右の移動が%1で停止しました：%2。</translation>
    </message>
    <message>
        <source>No page was changed.</source>
        <translation>ページは変更されていません。</translation>
    </message>
</context>
<context>
    <name>Velbin::KidsBookPage</name>
    <message>
        <source>Could not tell whether %1 is empty: %2</source>
        <translation>%1が空かどうか判断できませんでした：%2</translation>
    </message>
    <message>
        <source>The text boxes of %1 could not be read: %2</source>
        <translation>%1のテキストボックスを読み取れませんでした：%2</translation>
    </message>
</context>
<context>
    <name>Velbin::KidsBookPageLayout</name>
    <message>
        <source>The page editor gave back no usable page body; %1 keeps its text boxes.</source>
        <translation>ページエディターから使用可能なページ本文が返されませんでした。%1のテキストボックスはそのまま残ります。</translation>
    </message>
    <message>
        <source>The page image %1 is in a format that the reading devices do not show; the page now shows %2, made from it. Save the book to keep the change.</source>
        <translation>ページ画像%1は読書デバイスで表示されない形式です。このページには、そこから作成した%2が表示されます。変更を保持するには本を保存してください。</translation>
    </message>
    <message>
        <source>Page %1 could not be read</source>
        <translation>ページ%1を読み取れませんでした</translation>
    </message>
    <message>
        <source>Page %1 could not be loaded</source>
        <translation>ページ%1を読み込めませんでした</translation>
    </message>
</context>
<context>
    <name>Velbin::KidsPageScriptSession</name>
    <message>
        <source>the children&apos;s page editor is not available</source>
        <translation>絵本のページエディターを使用できません</translation>
    </message>
    <message>
        <source>page %1 could not be opened for editing</source>
        <translation>%1を編集用に開けませんでした</translation>
    </message>
    <message>
        <source>page %1 did not load in time</source>
        <translation>%1が時間内に読み込まれませんでした</translation>
    </message>
    <message>
        <source>the page script failed (%1)</source>
        <translation>ページスクリプトが失敗しました（%1）</translation>
    </message>
    <message>
        <source>page %1 could not be loaded</source>
        <translation>%1を読み込めませんでした</translation>
    </message>
    <message>
        <source>the page editor gave back no page body for %1</source>
        <translation>ページエディターから%1のページ本文が返されませんでした</translation>
    </message>
</context>
<context>
    <name>Velbin::KidsSideShift</name>
    <message>
        <source>its HTML lacks the element that shows its right side&apos;s picture (one with the id &quot;%1&quot; and the class &quot;%2&quot;) and leaves no sound place to make it</source>
        <translation>HTMLに右側の画像を表示する要素（id「%1」、class「%2」）がなく、それを作成できる適切な場所もありません</translation>
    </message>
    <message>
        <source>its HTML lacks the element that shows its left side&apos;s picture (one with the id &quot;%1&quot; and the class &quot;%2&quot;) and leaves no sound place to make it</source>
        <translation>HTMLに左側の画像を表示する要素（id「%1」、class「%2」）がなく、それを作成できる適切な場所もありません</translation>
    </message>
    <message>
        <source>the page is not read (%1)</source>
        <translation>ページが読み込まれません（%1）</translation>
    </message>
</context>
<context>
    <name>Velbin::Layout</name>
    <message>
        <source>Image file does not exist %1</source>
        <translation>画像ファイルが存在しません：%1</translation>
    </message>
    <message>
        <source>Page stylesheet %1 refers to %2, which lies outside the book folder; it is left as it is</source>
        <translation>ページのスタイルシート%1は本のフォルダーの外にある%2を参照しています。この参照はそのまま残ります</translation>
    </message>
    <message>
        <source>Stylesheet %1 is not a regular file and was not read</source>
        <translation>スタイルシート%1は通常のファイルではないため、読み込みませんでした</translation>
    </message>
    <message>
        <source>Stylesheet %1 is too large (%2) and was not read</source>
        <translation>スタイルシート%1は大きすぎる（%2）ため、読み込みませんでした</translation>
    </message>
    <message>
        <source>Image %1 is not shown: %2</source>
        <translation>画像%1は表示しません：%2</translation>
    </message>
</context>
<context>
    <name>Velbin::LayoutUtils</name>
    <message>
        <source>Content for thumbnail is missing</source>
        <translation>サムネイルの内容がありません</translation>
    </message>
    <message>
        <source>Failed to get thumbnail </source>
        <translation>サムネイルを取得できませんでした </translation>
    </message>
    <message>
        <source>Thumbnail Scaling failed</source>
        <translation>サムネイルの拡大縮小に失敗しました</translation>
    </message>
</context>
<context>
    <name>Velbin::MangaPageLayout</name>
    <message>
        <source>Page %1 could not be read</source>
        <translation>ページ%1を読み取れませんでした</translation>
    </message>
</context>
<context>
    <name>Velbin::PDF::PDFImporter</name>
    <message>
        <source>PDF Image Extraction failed</source>
        <translation>PDFからの画像の抽出に失敗しました</translation>
    </message>
</context>
<context>
    <name>Velbin::Page</name>
    <message>
        <source>Page %1 could not be saved</source>
        <translation>ページ%1を保存できませんでした</translation>
    </message>
    <message>
        <source>Page stylesheet %1 could not be saved</source>
        <translation>ページのスタイルシート%1を保存できませんでした</translation>
    </message>
    <message>
        <source>Page %1 is not read, so it is not written: %2.</source>
        <translation>ページ%1は読み込まれないため、書き込まれません：%2。</translation>
    </message>
    <message>
        <source>%1 was not saved: %2. Shorten it; until then your changes stay in the book, unsaved.</source>
        <translation>%1は保存されませんでした：%2。短くしてください。それまで変更内容は保存されないまま本に残ります。</translation>
    </message>
    <message>
        <source>The stylesheet of %1 was not saved: %2. Shorten it; until then your changes stay in the book, unsaved.</source>
        <translation>%1のスタイルシートは保存されませんでした：%2。短くしてください。それまで変更内容は保存されないまま本に残ります。</translation>
    </message>
    <message>
        <source>%1 was saved as XHTML: its file held HTML, which the program reads and writes as XHTML.</source>
        <translation>%1はXHTMLとして保存されました：ファイルの内容はHTMLでした。プログラムはHTMLをXHTMLとして読み書きします。</translation>
    </message>
    <message>
        <source>The stylesheet of %1 was not saved: %2. Until then your changes stay in the book, unsaved.</source>
        <translation>%1のスタイルシートは保存されませんでした：%2。それまで変更内容は保存されないまま本に残ります。</translation>
    </message>
</context>
<context>
    <name>Velbin::PageInsertion</name>
    <message>
        <source>Importing image %1 ...</source>
        <translation>画像%1をインポートしています...</translation>
    </message>
    <message>
        <source>Processing pages...</source>
        <translation>ページを処理しています...</translation>
    </message>
    <message>
        <source>Cleaning up...</source>
        <translation>後処理をしています...</translation>
    </message>
    <message>
        <source>Importing Images from %1 &lt;br/&gt; Please wait, this may take a while...</source>
        <translation>%1から画像をインポートしています&lt;br/&gt;しばらくお待ちください。時間がかかる場合があります...</translation>
    </message>
    <message>
        <source>Error importing PDF %1</source>
        <translation>PDF %1のインポート中にエラーが発生しました</translation>
    </message>
    <message>
        <source>Error importing TIFF %1</source>
        <translation>TIFF %1のインポート中にエラーが発生しました</translation>
    </message>
    <message>
        <source>Processing page %1 of %2: %3</source>
        <translation>ページ%1/%2を処理しています：%3</translation>
    </message>
    <message>
        <source>Processing image %1 of %2</source>
        <translation>画像%1/%2を処理しています</translation>
    </message>
    <message>
        <source>Image file does not exist %1</source>
        <translation>画像ファイルが存在しません：%1</translation>
    </message>
    <message>
        <source>Could not open %1: it is not a regular file.</source>
        <translation>%1を開けませんでした。通常のファイルではありません。</translation>
    </message>
</context>
<context>
    <name>Velbin::PageLoader</name>
    <message>
        <source>the page is empty</source>
        <translation>ページが空です</translation>
    </message>
    <message>
        <source>the first element is not the XHTML html element</source>
        <translation>最初の要素がXHTMLのhtml要素ではありません</translation>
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
        <translation>%1はマークアップで%2を読み込みます：%3</translation>
    </message>
    <message>
        <source>%1 loads %2 in the stylesheet %3: %4</source>
        <extracomment>A page, what it loads, the stylesheet file that loads it, why.</extracomment>
        <translation>%1はスタイルシート%3で%2を読み込みます：%4</translation>
    </message>
    <message>
        <source>Take out of a page&apos;s markup what it loads, in the HTML tab, or delete the page in the Page Manager.</source>
        <translation>HTMLビューでページのマークアップから読み込むものを取り除くか、ページマネージャーでページを削除してください。</translation>
    </message>
    <message>
        <source>Take out of a stylesheet what it loads, with Edit CSS, which lists the stylesheets of the page shown (its own as Page Specific CSS), or delete the page that links it in the Page Manager.</source>
        <translation>「CSSを編集」でスタイルシートから読み込むものを取り除くか（表示中のページのスタイルシートが一覧され、ページ自身のものは「ページ固有のCSS」です）、ページマネージャーでそのスタイルシートを読み込むページを削除してください。</translation>
    </message>
    <message>
        <source>Mend a page the program does not show whole in the HTML tab, or delete it in the Page Manager.</source>
        <translation>プログラムが全体を表示しないページはHTMLビューで修正するか、ページマネージャーで削除してください。</translation>
    </message>
</context>
<context>
    <name>Velbin::TIFF::TIFFImporter</name>
    <message>
        <source>TIFF Image Extraction failed</source>
        <translation>TIFFからの画像の抽出に失敗しました</translation>
    </message>
</context>
<context>
    <name>Velbin::Update::UpdateManager</name>
    <message>
        <source>An update for %1 is available.</source>
        <translation>%1のアップデートがあります。</translation>
    </message>
    <message>
        <source>Do you want to install this update? You will be prompted to save your open books.</source>
        <translation>このアップデートをインストールしますか？開いている本を保存するよう求められます。</translation>
    </message>
    <message>
        <source>The installer of the update could not be started: %1</source>
        <translation>アップデートのインストーラーを起動できませんでした：%1</translation>
    </message>
    <message>
        <source>You can start it yourself once %1 has closed.</source>
        <translation>%1の終了後に、ご自身で起動してください。</translation>
    </message>
</context>
<context>
    <name>Velbin::Validator::FixedLayoutBookValidator</name>
    <message>
        <source>Corresponding Facing or Double Page not found. Reverting [ %1 ] to single page.</source>
        <translation>対応する左右ページまたは見開きが見つかりません。[ %1 ]を単一ページに戻します。</translation>
    </message>
</context>
<context>
    <name>Velbin::VelbinPreviewer::VelbinPreviewerHelper</name>
    <message>
        <source>Cannot find Velbin Previewer on your computer. If you need to install it, please visit &lt;a href=&quot;%1&quot;&gt;%1 &lt;/a&gt;.&lt;br /&gt; If Velbin Previewer is installed, please specify its location using the Preferences command, and then try again.</source>
        <translation>このコンピューターにVelbin Previewerが見つかりません。インストールが必要な場合は、&lt;a href=&quot;%1&quot;&gt;%1 &lt;/a&gt;にアクセスしてください。&lt;br /&gt;Velbin Previewerがインストールされている場合は、「環境設定」コマンドでその場所を指定してから、もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>WelcomeScreen</name>
    <message>
        <source>Welcome</source>
        <translation>ようこそ</translation>
    </message>
    <message>
        <source>Open an Existing Book...</source>
        <translation>既存の本を開く...</translation>
    </message>
    <message>
        <source>Create a New Kids&apos; Book...</source>
        <translation>新しい絵本を作成...</translation>
    </message>
    <message>
        <source>Picture books, page by page</source>
        <translation>1ページずつ、絵本づくり</translation>
    </message>
</context>
<context>
    <name>ZoomToolbar</name>
    <message>
        <source>Zoom</source>
        <translation>ズーム</translation>
    </message>
</context>
</TS>
