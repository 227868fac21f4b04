<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Storiola</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From revision:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>О программе %1</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Версия: </translation>
    </message>
    <message>
        <source>From revision: </source>
        <translation>Ревизия: </translation>
    </message>
</context>
<context>
    <name>BookController</name>
    <message>
        <source>The book could not be saved to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your book could not be saved. Please check that its folder %1 can be written to, then save again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your book has unsaved changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new book could not be created in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OPF Files (*.opf);;QUIB Files (*.quib)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you have saved changes to your book on this computer, please open the OPF file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A character you typed in the path is not supported. Please avoid punctuation and other special characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open this book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open this book. It was not created with %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your book has exceeded the maximum book size of 650MB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please remove pages or decrease image sizes to continue building your book.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your computer is running low on memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please close other applications or increase system memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save for Publishing</source>
        <translation>Сохранить для публикации</translation>
    </message>
    <message>
        <source>Ebooks (*.quib)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The book was not built, because it could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Wait. Building your book.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The book compiler could not be started; the console says why.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the book compiler reported a failure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the compiled book %1 is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the compiled book %1 is older than the build.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it could not be saved at %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The book was not built: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validating Book ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br/&gt;Publish to Velbin:&lt;br/&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;div align=&quot;justify&quot;&gt;&lt;p&gt;Your book is ready for JXN, the Velbin self-publishing service at &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;. Publishing it takes three steps:&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;1. Sign in to JXN with your Marvok account, or create one.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;2. Add a new title: enter your book&apos;s details, upload the book and its cover, choose the territories where it is sold, and publish it.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;3. Reach readers with the Velbin marketing tools, and see the programmes for royalties, lending and promotions.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Publishers who already work with Velbin send their books through the vendor portal at &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;.&lt;/p&gt;&lt;/div&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BookFactory</name>
    <message>
        <source>Cover image could not be scaled or copied!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BookManagerDock</name>
    <message>
        <source>Page Manager</source>
        <translation>Менеджер страниц</translation>
    </message>
</context>
<context>
    <name>ComicBook</name>
    <message>
        <source>The book&apos;s stylesheet could not be saved; the book keeps its unsaved changes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ComicPageLayout</name>
    <message>
        <source>Page %1 could not be loaded in time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1 could not be read in time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfirmationDialog</name>
    <message>
        <source>Learn More</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConsoleDock</name>
    <message>
        <source>Console</source>
        <translation>Консоль</translation>
    </message>
</context>
<context>
    <name>DeleteConfirmationBox</name>
    <message>
        <source>Delete Confirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to remove?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Note&lt;/b&gt;: Your file will be saved after deleting the page and you cannot undo the action.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete File Permanently</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DontShowAgainDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EPub</name>
    <message>
        <source>OPF file NOT found in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open container.xml</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EPubImporter</name>
    <message>
        <source>Files successfuly extracted to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open epub file. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive entry %1 was not extracted: it is not a safe relative file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open epub file. %1 unpacks to more than %2 bytes.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileSelectWidget</name>
    <message>
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
</context>
<context>
    <name>FixedLayoutBook</name>
    <message>
        <source>Page %1 lies outside the book folder and was skipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The book could not be saved completely; it keeps its unsaved changes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FixedLayoutBookOPFValidator</name>
    <message>
        <source>Error: %1 not found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Not a Fixed Layout Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: %1 not found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is set to %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FixedLayoutBookValidator</name>
    <message>
        <source>Corresponding Facing or Double Page not found. Reverting [ %1 ] to single page.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FontManagerDockWidget</name>
    <message>
        <source>Font Manager</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GrevlinBuilder</name>
    <message>
        <source>The book compiler stopped unexpectedly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t save file at the specified location. Saved to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageElement</name>
    <message>
        <source>Image cannot be read %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save actual image %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save scaled image %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed loading %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image scaling failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save scaled thumb image of %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KidsBook</name>
    <message>
        <source>%1 was not moved: its text boxes could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page sides were not moved: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving the page sides stopped at %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pages after it are already moved; the side that was to move onto %1 (image %2) was not placed, and its text boxes are written to the log.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No page was changed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KidsBookPage</name>
    <message>
        <source>Could not tell whether %1 is empty: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text boxes of %1 could not be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KidsBookPageLayout</name>
    <message>
        <source>Page %1 could not be read in time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1 could not be loaded in time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Content for thumbnail is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to get thumbnail </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thumbnail Scaling failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>Image file does not exist %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Welcome</source>
        <translation>Добро пожаловать</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Дизайн</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>HTML Preview</source>
        <translation>Просмотр HTML</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source> Edit</source>
        <translation> Правка</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Инструменты</translation>
    </message>
    <message>
        <source>Comics</source>
        <translation>Комиксы</translation>
    </message>
    <message>
        <source>Device Mode</source>
        <translation>Режим устройства</translation>
    </message>
    <message>
        <source>&amp;Book Preview</source>
        <translation>&amp;Просмотр книги</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>File Toolbar</source>
        <translation>Панель файла</translation>
    </message>
    <message>
        <source>View Toolbar</source>
        <translation>Панель вида</translation>
    </message>
    <message>
        <source>New Comic Book...</source>
        <translation>Новый комикс...</translation>
    </message>
    <message>
        <source>New Kids&apos; Book...</source>
        <translation>Новая детская книга...</translation>
    </message>
    <message>
        <source>New Kids&apos; Book</source>
        <translation>Новая детская книга</translation>
    </message>
    <message>
        <source>Open ...</source>
        <translation>Открыть ...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save for Publishing...</source>
        <translation>Сохранить для публикации...</translation>
    </message>
    <message>
        <source>Save for Publishing</source>
        <translation>Сохранить для публикации</translation>
    </message>
    <message>
        <source>Close Book</source>
        <translation>Закрыть книгу</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Page Manager</source>
        <translation>Менеджер страниц</translation>
    </message>
    <message>
        <source>Toggle Page Manager</source>
        <translation>Показать/скрыть менеджер страниц</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Консоль</translation>
    </message>
    <message>
        <source>Toggle Console</source>
        <translation>Показать/скрыть консоль</translation>
    </message>
    <message>
        <source>Html View</source>
        <translation>Вид HTML</translation>
    </message>
    <message>
        <source>Show/Hide Html View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Show/Hide Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>viewPortrait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portrait View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>viewLandscape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Landscape View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PreviousPane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NextPane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detect Velbin Panels in all Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Font</source>
        <translation>Добавить шрифт</translation>
    </message>
    <message>
        <source>Velbin Corvex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velbin Velmora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Book Preview...</source>
        <translation>Создать просмотр книги...</translation>
    </message>
    <message>
        <source>Create Book Preview</source>
        <translation>Создать просмотр книги</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Руководство пользователя</translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Storiola</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Отправить отзыв</translation>
    </message>
    <message>
        <source>Report Usage Metrics</source>
        <translation>Отправлять статистику</translation>
    </message>
    <message>
        <source>Enable and Disable Usage Metrics Reporting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Панели инструментов</translation>
    </message>
    <message>
        <source>Detecting panels will remove all existing Velbin Panels across the book. Do you wish to proceed?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detecting Panels...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Files (*.ttf *.otf)</source>
        <translation>Файлы шрифтов (*.ttf *.otf)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>О программе %1</translation>
    </message>
    <message>
        <source>%1 - %2 Feedback</source>
        <translation>%1 - %2 Отзыв</translation>
    </message>
    <message>
        <source>Application : %1 

 We always appreciate your feedback.

 If you are reporting a problem with the application, please describe the steps you took when you encountered the problem.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MangaPageLayout</name>
    <message>
        <source>Page %1 could not be read in time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewComicWizard</name>
    <message>
        <source>Creating a comic or manga book is not available yet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewKidsbookWizard</name>
    <message>
        <source>Creating a children&apos;s book is not available yet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OPFDocument</name>
    <message>
        <source>OPF parse error: %1 on line %2 at column %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OpenBookThread</name>
    <message>
        <source>Could not open %1. Valid OPF not found.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PDFImporter</name>
    <message>
        <source>PDF Image Extraction failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Page %1 could not be saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page stylesheet %1 could not be saved</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageToolbar</name>
    <message>
        <source>Page Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit to change page order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit to change page name in NCX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select to change page properties in Spine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Facing Page Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Facing Page Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Page Spread - Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Page Spread - Right</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Comic Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kids&apos; Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Quib</name>
    <message>
        <source>Internal Error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Source Not Found in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Source not found!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuibImporter</name>
    <message>
        <source>Opening Quib: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quib Opened: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScaleImageThread</name>
    <message>
        <source>Please wait. An image is still being processed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchToolBar</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Keyword</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Category Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velbin Previewer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsGeneral</name>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
</context>
<context>
    <name>TIFFImporter</name>
    <message>
        <source>TIFF Image Extraction failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UnzipWrapper</name>
    <message>
        <source>Unable to locate File: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to retrieve File Information: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to retrieve Open File: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error closing file: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to create File: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write File: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refused to write outside the output folder: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsafe archive entry skipped: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to create directory: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to create directory %1 under %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extracting File %1 failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unpacking stopped: %1 unpacks to more than %2 bytes.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ValidationResultDialog</name>
    <message>
        <source>Validation Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filename</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Velbin::FixedLayoutBook</name>
    <message>
        <source>Page-%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Not Found: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WARNING: Invalid Original Resolution</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Velbin::KidsPageScriptSession</name>
    <message>
        <source>the children&apos;s page editor is not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>page %1 did not load in time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the page script failed (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Velbin::LayoutUtils</name>
    <message>
        <source>Content for thumbnail is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to get thumbnail </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thumbnail Scaling failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Velbin::Update::UpdateManager</name>
    <message>
        <source>An update for %1 is available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to install this update? You will be prompted to save your open books.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VelbinPreviewerHelper</name>
    <message>
        <source>Cannot find Velbin Previewer on your computer. If you need to install it, please visit &lt;a href=&quot;%1&quot;&gt;%1 &lt;/a&gt;.&lt;br /&gt; If Velbin Previewer is installed, please specify its location using the Preferences command, and then try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WelcomeScreen</name>
    <message>
        <source>Welcome</source>
        <translation>Добро пожаловать</translation>
    </message>
    <message>
        <source>Open an Existing Book...</source>
        <translation>Открыть книгу...</translation>
    </message>
    <message>
        <source>Create a New Kids&apos; Book...</source>
        <translation>Создать детскую книгу...</translation>
    </message>
</context>
<context>
    <name>ZoomToolbar</name>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
