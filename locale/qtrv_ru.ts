<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Storiola</source>
        <translation>О программе Storiola</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Версия:</translation>
    </message>
    <message>
        <source>From revision:</source>
        <translation>Ревизия:</translation>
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
    <name>AddPageDialog</name>
    <message>
        <source>Add Pages</source>
        <translation>Добавить страницы</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>Добавить страницу</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note:&lt;/b&gt; When you add a page, all the following pages will be reordered. You cannot undo this action.</source>
        <translation>&lt;b&gt;Примечание:&lt;/b&gt; при добавлении страницы все последующие страницы будут переупорядочены. Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>Before Page</source>
        <translation>Перед страницей</translation>
    </message>
    <message>
        <source>After Page</source>
        <translation>После страницы</translation>
    </message>
    <message>
        <source>Between the Two Sides of Page</source>
        <translation>Между двумя сторонами страницы</translation>
    </message>
    <message>
        <source>At Beginning of Book</source>
        <translation>В начало книги</translation>
    </message>
    <message>
        <source>At End of Book</source>
        <translation>В конец книги</translation>
    </message>
    <message>
        <source>Add a Blank Page</source>
        <translation>Добавить пустую страницу</translation>
    </message>
</context>
<context>
    <name>BookController</name>
    <message>
        <source>The book could not be saved to %1.</source>
        <translation>Не удалось сохранить книгу в %1.</translation>
    </message>
    <message>
        <source>Your book could not be saved. Please check that its folder %1 can be written to, then save again.</source>
        <translation>Не удалось сохранить книгу. Убедитесь, что в папку %1 разрешена запись, и сохраните книгу ещё раз.</translation>
    </message>
    <message>
        <source>Your book has unsaved changes.</source>
        <translation>В книге есть несохранённые изменения.</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Сохранить изменения?</translation>
    </message>
    <message>
        <source>The new book could not be created in %1.</source>
        <translation>Не удалось создать новую книгу в %1.</translation>
    </message>
    <message>
        <source>Open Book</source>
        <translation>Открыть книгу</translation>
    </message>
    <message>
        <source>OPF Files (*.opf);;QUIB Files (*.quib)</source>
        <translation>Файлы OPF (*.opf);;Файлы QUIB (*.quib)</translation>
    </message>
    <message>
        <source>If you have saved changes to your book on this computer, please open the OPF file.</source>
        <translation>Если вы сохраняли изменения книги на этом компьютере, откройте файл OPF.</translation>
    </message>
    <message>
        <source>Save As..</source>
        <translation>Сохранить как...</translation>
    </message>
    <message>
        <source>Opening %1...</source>
        <translation>Открытие %1...</translation>
    </message>
    <message>
        <source>A character you typed in the path is not supported. Please avoid punctuation and other special characters.</source>
        <translation>Введённый в пути символ не поддерживается. Не используйте знаки препинания и другие специальные символы.</translation>
    </message>
    <message>
        <source>Unable to open this book</source>
        <translation>Не удаётся открыть эту книгу</translation>
    </message>
    <message>
        <source>Unable to open this book. It was not created with %1.</source>
        <translation>Не удаётся открыть эту книгу. Она создана не в %1.</translation>
    </message>
    <message>
        <source>Your book has exceeded the maximum book size of 650MB.</source>
        <translation>Размер книги превышает максимально допустимые 650 МБ.</translation>
    </message>
    <message>
        <source>Please remove pages or decrease image sizes to continue building your book.</source>
        <translation>Чтобы продолжить сборку книги, удалите страницы или уменьшите размер изображений.</translation>
    </message>
    <message>
        <source>Your computer is running low on memory.</source>
        <translation>На компьютере заканчивается память.</translation>
    </message>
    <message>
        <source>Please close other applications or increase system memory.</source>
        <translation>Закройте другие приложения или увеличьте объём оперативной памяти.</translation>
    </message>
    <message>
        <source>Save for Publishing</source>
        <translation>Сохранить для публикации</translation>
    </message>
    <message>
        <source>Ebooks (*.quib)</source>
        <translation>Электронные книги (*.quib)</translation>
    </message>
    <message>
        <source>The book was not built, because it could not be saved.</source>
        <translation>Книга не собрана, так как её не удалось сохранить.</translation>
    </message>
    <message>
        <source>Please Wait. Building your book.</source>
        <translation>Подождите. Идёт сборка книги.</translation>
    </message>
    <message>
        <source>The book compiler could not be started; the console says why.</source>
        <translation>Не удалось запустить компилятор книг; причина указана в консоли.</translation>
    </message>
    <message>
        <source>the book compiler reported a failure.</source>
        <translation>компилятор книг сообщил об ошибке.</translation>
    </message>
    <message>
        <source>the compiled book %1 is missing.</source>
        <translation>собранная книга %1 отсутствует.</translation>
    </message>
    <message>
        <source>the compiled book %1 is older than the build.</source>
        <translation>собранная книга %1 старше текущей сборки.</translation>
    </message>
    <message>
        <source>it could not be saved at %1.</source>
        <translation>её не удалось сохранить в %1.</translation>
    </message>
    <message>
        <source>The book was not built: %1</source>
        <translation>Книга не собрана: %1</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>Validating Book ...</source>
        <translation>Проверка книги ...</translation>
    </message>
    <message>
        <source>&lt;br/&gt;Publish to Velbin:&lt;br/&gt;</source>
        <translation>&lt;br/&gt;Публикация в Velbin:&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;div align=&quot;justify&quot;&gt;&lt;p&gt;Your book is ready for JXN, the Velbin self-publishing service at &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;. Publishing it takes three steps:&lt;/p&gt;</source>
        <translation>&lt;div align=&quot;justify&quot;&gt;&lt;p&gt;Ваша книга готова к публикации в JXN — сервисе самостоятельной публикации Velbin по адресу &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;. Публикация состоит из трёх шагов:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;1. Sign in to JXN with your Marvok account, or create one.&lt;/p&gt;</source>
        <translation>&lt;p&gt;1. Войдите в JXN с учётной записью Marvok или создайте её.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;2. Add a new title: enter your book&apos;s details, upload the book and its cover, choose the territories where it is sold, and publish it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;2. Добавьте новое издание: введите сведения о книге, загрузите книгу и её обложку, выберите регионы продаж и опубликуйте книгу.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;3. Reach readers with the Velbin marketing tools, and see the programmes for royalties, lending and promotions.&lt;/p&gt;</source>
        <translation>&lt;p&gt;3. Привлекайте читателей с помощью маркетинговых инструментов Velbin и ознакомьтесь с программами роялти, библиотечной выдачи и продвижения.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Publishers who already work with Velbin send their books through the vendor portal at &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;.&lt;/p&gt;&lt;/div&gt;</source>
        <translation>&lt;p&gt;Издатели, уже сотрудничающие с Velbin, отправляют книги через портал поставщиков по адресу &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;.&lt;/p&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>Insufficient Memory for Build &amp; Preview</source>
        <translation>Недостаточно памяти для сборки и просмотра</translation>
    </message>
    <message>
        <source>Your book could not be saved: %1

Your changes are kept; save again once this is put right.</source>
        <translation>Не удалось сохранить книгу: %1

Ваши изменения сохранены в программе; сохраните книгу ещё раз, когда причина будет устранена.</translation>
    </message>
    <message>
        <source>Your HTML edit of %1 is not well-formed XHTML and was not saved.</source>
        <translation>Ваша правка HTML в «%1» не является корректно сформированным XHTML и не сохранена.</translation>
    </message>
    <message>
        <source>Your HTML edits of %1 are not well-formed XHTML and were not saved.</source>
        <translation>Ваши правки HTML в «%1» не являются корректно сформированным XHTML и не сохранены.</translation>
    </message>
    <message>
        <source>The page was saved as its last well-formed version. Go back to correct your edit in the HTML tab, or drop it and continue.</source>
        <translation>Страница сохранена в своей последней корректной версии. Вернитесь, чтобы исправить правку в режиме просмотра HTML, или отбросьте её и продолжите.</translation>
    </message>
    <message>
        <source>The pages were saved as their last well-formed versions. Go back to correct your edits in the HTML tab, or drop them and continue.</source>
        <translation>Страницы сохранены в своих последних корректных версиях. Вернитесь, чтобы исправить правки в режиме просмотра HTML, или отбросьте их и продолжите.</translation>
    </message>
    <message>
        <source>Back to Editing</source>
        <translation>Вернуться к правке</translation>
    </message>
    <message>
        <source>Drop and Continue</source>
        <translation>Отбросить и продолжить</translation>
    </message>
    <message>
        <source>The book was not built, because the program does not read these files of it, and the book compiler would not pack them.</source>
        <translation>Книга не собрана, потому что программа не читает эти файлы книги и компилятор книг не стал бы их упаковывать.</translation>
    </message>
    <message>
        <source>Pages:
%1
Delete such a page in the Page Manager, or mend its file and open the book again.</source>
        <translation>Страницы:
%1
Удалите такую страницу в менеджере страниц или исправьте её файл и откройте книгу снова.</translation>
    </message>
    <message>
        <source>Stylesheets:
%1
Mend such a stylesheet outside the program (a regular file in the book folder, no larger than %2), then open the book again.</source>
        <translation>Таблицы стилей:
%1
Исправьте такую таблицу стилей вне программы (обычный файл в папке книги, не больше %2), затем откройте книгу снова.</translation>
    </message>
    <message>
        <source>Pictures:
%1
Delete the page that shows such a picture in the Page Manager, or mend the picture&apos;s file and open the book again.</source>
        <translation>Изображения:
%1
Удалите страницу, которая показывает такое изображение, в менеджере страниц или исправьте файл изображения и откройте книгу снова.</translation>
    </message>
    <message>
        <source>The book was not built, because the program does not show these pages whole, and the book compiler would not pack them.</source>
        <translation>Книга не собрана, потому что программа не показывает эти страницы целиком и компилятор книг не стал бы их упаковывать.</translation>
    </message>
    <message>
        <source>Table of contents</source>
        <translation>Оглавление</translation>
    </message>
</context>
<context>
    <name>BookFolderRules</name>
    <message>
        <source>Unknown error while setting folder path: %1</source>
        <translation>Неизвестная ошибка при задании пути к папке: %1</translation>
    </message>
    <message>
        <source>Permissions denied to access %1</source>
        <translation>Отказано в доступе к %1</translation>
    </message>
    <message>
        <source>A character you typed in the path is not supported. Please avoid punctuation and other special characters.</source>
        <translation>Введённый в пути символ не поддерживается. Не используйте знаки препинания и другие специальные символы.</translation>
    </message>
    <message>
        <source>%1 should exist</source>
        <translation>Путь %1 должен существовать</translation>
    </message>
    <message>
        <source>New Book</source>
        <translation>Новая книга</translation>
    </message>
</context>
<context>
    <name>BookManagerDock</name>
    <message>
        <source>Page Manager</source>
        <translation>Менеджер страниц</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Book Settings</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Page Settings</source>
        <translation>Параметры страницы</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Книга</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Список</translation>
    </message>
    <message>
        <source>Icon View</source>
        <translation>Значки</translation>
    </message>
    <message>
        <source>Add Pages</source>
        <translation>Добавить страницы</translation>
    </message>
    <message>
        <source>Add Custom Pages</source>
        <translation>Добавить пользовательские страницы</translation>
    </message>
    <message>
        <source>Add Blank Page...</source>
        <translation>Добавить пустую страницу...</translation>
    </message>
    <message>
        <source>Add Blank Page</source>
        <translation>Добавить пустую страницу</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>Метаданные</translation>
    </message>
    <message>
        <source>Metadata Settings</source>
        <translation>Параметры метаданных</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>Параметры распознавания кадров</translation>
    </message>
    <message>
        <source>Double Page Spread</source>
        <translation>Разворот</translation>
    </message>
    <message>
        <source>Set Double Page Spread</source>
        <translation>Сделать разворотом</translation>
    </message>
    <message>
        <source>Facing Pages</source>
        <translation>Парные страницы</translation>
    </message>
    <message>
        <source>Set Facing Pages</source>
        <translation>Сделать парными страницами</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Set All Double Page Spread</source>
        <translation>Сделать все разворотами</translation>
    </message>
    <message>
        <source>Set All Facing Pages</source>
        <translation>Сделать все парными страницами</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Сбросить все</translation>
    </message>
    <message>
        <source>You can create Double Page Spreads or Facing Pages by clicking the Page Settings button.</source>
        <translation>Чтобы создать развороты или парные страницы, нажмите кнопку «Параметры страницы».</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;b&gt;You have successfully imported your pages&lt;/b&gt;&lt;br&gt;&lt;br&gt;</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;b&gt;Страницы успешно импортированы&lt;/b&gt;&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>To enhance your book with text pop-ups, use the &lt;b&gt;Add Pop-Up&lt;/b&gt; and &lt;b&gt;Add Text&lt;/b&gt; buttons in the Text Toolbar.</source>
        <translation>Чтобы дополнить книгу всплывающим текстом, используйте кнопки &lt;b&gt;Всплывающее окно&lt;/b&gt; и &lt;b&gt;Текст&lt;/b&gt; на панели инструментов «Текст».</translation>
    </message>
    <message>
        <source>You can now create Velbin Panel Views. To add a panel view, right click anywhere on an image and choose &quot;New Velbin Panel.&quot;</source>
        <translation>Теперь можно создавать просмотр по кадрам Velbin. Чтобы добавить кадр, щёлкните правой кнопкой мыши в любом месте изображения и выберите «Новый кадр Velbin».</translation>
    </message>
    <message>
        <source>
One or more images were skipped because they could be corrupt:

%1</source>
        <translation>
Одно или несколько изображений пропущены, так как они могут быть повреждены:

%1</translation>
    </message>
    <message>
        <source>
One or more images were skipped because they are smaller than %1x%2: 

%3</source>
        <translation>
Одно или несколько изображений пропущены, так как они меньше %1x%2: 

%3</translation>
    </message>
    <message>
        <source>Adding Pages ...</source>
        <translation>Добавление страниц ...</translation>
    </message>
    <message>
        <source>Cover image could not be copied!</source>
        <translation>Не удалось скопировать изображение обложки!</translation>
    </message>
    <message>
        <source>Delete Page and Save</source>
        <translation>Удалить страницу и сохранить</translation>
    </message>
    <message>
        <source>Deleting the selection and updating the book...</source>
        <translation>Удаление выделенного и обновление книги...</translation>
    </message>
    <message>
        <source>Adding Blank Page...</source>
        <translation>Добавление пустой страницы...</translation>
    </message>
    <message>
        <source>The table of contents %1 could not be copied into the book. The book keeps its previous table of contents.</source>
        <translation>Не удалось скопировать оглавление %1 в книгу. В книге остаётся прежнее оглавление.</translation>
    </message>
    <message>
        <source>The import was cancelled. No pages were added.</source>
        <translation>Импорт отменён. Страницы не добавлены.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected pages?</source>
        <translation>Вы действительно хотите удалить выбранные страницы?</translation>
    </message>
    <message numerus="yes">
        <source>
One or more images were skipped because they have more than %n million pixels:

%1</source>
        <translation>
            <numerusform>
Одно или несколько изображений пропущены, так как в них больше %n млн пикселей:

%1</numerusform>
            <numerusform>
Одно или несколько изображений пропущены, так как в них больше %n млн пикселей:

%1</numerusform>
            <numerusform>
Одно или несколько изображений пропущены, так как в них больше %n млн пикселей:

%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The import was cancelled. %n page(s) of %1 were added.</source>
        <translation>
            <numerusform>Импорт отменён. Добавлена %n страница из %1.</numerusform>
            <numerusform>Импорт отменён. Добавлено %n страницы из %1.</numerusform>
            <numerusform>Импорт отменён. Добавлено %n страниц из %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Image %1 was skipped: %2</source>
        <translation>Изображение %1 пропущено: %2</translation>
    </message>
    <message>
        <source>Nothing was added: the pages after that place would move their sides through %1, which is not read (%2). Add the pages at the end of the book, or delete %1 first.</source>
        <translation>Ничего не добавлено: страницы после этого места сдвинули бы свои стороны через %1, которая не читается (%2). Добавьте страницы в конец книги или сначала удалите %1.</translation>
    </message>
    <message>
        <source>Nothing was added: the right side of %1 would move behind the new pages, but %1 is not read (%2). Add the pages elsewhere, or delete %1 first.</source>
        <translation>Ничего не добавлено: правая сторона %1 переместилась бы за новые страницы, но %1 не читается (%2). Добавьте страницы в другое место или сначала удалите %1.</translation>
    </message>
    <message>
        <source>Nothing was added: an odd number of sides added there would move the sides of the pages after that place through %1, which is not read (%2), and how many sides these files give is known only once they are read. Add the pages at the end of the book, or delete %1 first.</source>
        <translation>Ничего не добавлено: нечётное число сторон, добавленных туда, сдвинуло бы стороны страниц после этого места через %1, которая не читается (%2), а сколько сторон дадут эти файлы, станет известно только после их чтения. Добавьте страницы в конец книги или сначала удалите %1.</translation>
    </message>
</context>
<context>
    <name>BookMetadataDialog</name>
    <message>
        <source>Changing the mode may degrade the images. Do you want to continue?</source>
        <translation>Изменение режима может ухудшить качество изображений. Продолжить?</translation>
    </message>
    <message>
        <source>Metadata &amp; Settings</source>
        <translation>Метаданные и параметры</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>Кадры</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>Метаданные</translation>
    </message>
</context>
<context>
    <name>BookTextField</name>
    <message numerus="yes">
        <source>Too long to edit here (%n character(s)): the book keeps this text as it is.</source>
        <translation>
            <numerusform>Слишком длинный текст для правки здесь (%n символ): книга сохраняет этот текст как есть.</numerusform>
            <numerusform>Слишком длинный текст для правки здесь (%n символа): книга сохраняет этот текст как есть.</numerusform>
            <numerusform>Слишком длинный текст для правки здесь (%n символов): книга сохраняет этот текст как есть.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BusyRunner</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>CSSEditingDialog</name>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Edit CSS</source>
        <translation>Изменить CSS</translation>
    </message>
    <message>
        <source>These stylesheets could not be saved:
%1

Your edits are kept in this dialog.</source>
        <translation>Не удалось сохранить следующие таблицы стилей:
%1

Ваши правки сохранены в этом диалоговом окне.</translation>
    </message>
    <message>
        <source>%1 (outside the book)</source>
        <translation>%1 (вне книги)</translation>
    </message>
    <message>
        <source>These stylesheets are not saved:
%1

Your edits are kept in this dialog.</source>
        <translation>Эти таблицы стилей не сохранены:
%1

Ваши правки сохранены в этом диалоговом окне.</translation>
    </message>
</context>
<context>
    <name>ChooseCoverPage</name>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation>Создание детской книги</translation>
    </message>
    <message>
        <source>Add Your Cover and Pages</source>
        <translation>Обложка и страницы</translation>
    </message>
    <message>
        <source>It&apos;s time to add your cover and pages. Select one of the following options:</source>
        <translation>Пора добавить обложку и страницы. Выберите один из следующих вариантов:</translation>
    </message>
    <message>
        <source>Import your entire book, including the cover, from a PDF.</source>
        <translation>Импортировать всю книгу, включая обложку, из PDF.</translation>
    </message>
    <message>
        <source>The first page of the PDF will be your book cover.</source>
        <translation>Первая страница PDF станет обложкой книги.</translation>
    </message>
    <message>
        <source>Import your cover from a separate image file.</source>
        <translation>Импортировать обложку из отдельного файла изображения.</translation>
    </message>
    <message>
        <source> Once this is done, you can start adding pages.</source>
        <translation> После этого можно начать добавлять страницы.</translation>
    </message>
    <message>
        <source>Choose Your Cover Image...</source>
        <translation>Выбрать изображение обложки...</translation>
    </message>
    <message>
        <source>Replace Your Cover Image...</source>
        <translation>Заменить изображение обложки...</translation>
    </message>
    <message>
        <source>Create Book from PDF...</source>
        <translation>Создать книгу из PDF...</translation>
    </message>
    <message>
        <source>Choose Your Cover image...</source>
        <translation>Выбрать изображение обложки...</translation>
    </message>
    <message>
        <source>Could not read image - selected image file might be corrupt. Cover image is not updated. </source>
        <translation>Не удалось прочитать изображение: возможно, выбранный файл изображения повреждён. Изображение обложки не обновлено. </translation>
    </message>
    <message>
        <source>Cover: %1</source>
        <translation>Обложка: %1</translation>
    </message>
    <message>
        <source>Replace Cover Image...</source>
        <translation>Заменить изображение обложки...</translation>
    </message>
    <message>
        <source>Importing Images from %1 &lt;br/&gt; Please wait, this may take a while...</source>
        <translation>Импорт изображений из %1 &lt;br/&gt; Подождите, это может занять некоторое время...</translation>
    </message>
    <message>
        <source>Cannot create your book because the selected PDF has only one page. Click OK if you want to use the PDF page as your book cover. Click Cancel if you want to choose another PDF to use for your book.</source>
        <translation>Не удаётся создать книгу: в выбранном PDF только одна страница. Нажмите «OK», если хотите использовать страницу PDF как обложку книги. Нажмите «Отмена», если хотите выбрать для книги другой PDF.</translation>
    </message>
    <message>
        <source>The PDF you selected cannot be imported and may be damaged. Please select a different PDF.</source>
        <translation>Не удаётся импортировать выбранный PDF: возможно, он повреждён. Выберите другой PDF.</translation>
    </message>
    <message>
        <source>&lt;table cellspacing=2&gt;&lt;tr&gt;&lt;td&gt;&lt;img src = &apos;:/icon/icons/checkmark icon v3.png&apos; width=12 height=12&gt;&lt;/td&gt;&lt;td&gt;&lt;div&gt;You can now start adding pages to your book. Pages can come from image files or from a PDF file. &lt;br/&gt;&lt;br/&gt;&lt;b&gt;TIP&lt;/b&gt;: If you select multiple images, they will be added in alphabetical order by filename. For best results, number your images sequentially (image 01, image 02, etc.).&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table cellspacing=2&gt;&lt;tr&gt;&lt;td&gt;&lt;img src = &apos;:/icon/icons/checkmark icon v3.png&apos; width=12 height=12&gt;&lt;/td&gt;&lt;td&gt;&lt;div&gt;Теперь можно добавлять страницы в книгу. Страницы можно взять из файлов изображений или из файла PDF. &lt;br/&gt;&lt;br/&gt;&lt;b&gt;СОВЕТ&lt;/b&gt;: если выбрать несколько изображений, они будут добавлены в алфавитном порядке имён файлов. Для лучшего результата пронумеруйте изображения по порядку (изображение 01, изображение 02 и т. д.).&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Could not open %1: it is not a regular file.</source>
        <translation>Не удалось открыть %1: это не обычный файл.</translation>
    </message>
    <message>
        <source>Image %1 was not taken as the cover: %2</source>
        <translation>Изображение %1 не использовано для обложки: %2</translation>
    </message>
</context>
<context>
    <name>ComicDesignView</name>
    <message>
        <source>Frame</source>
        <translation>Рамка</translation>
    </message>
    <message>
        <source>Detect Panels</source>
        <translation>Распознать кадры</translation>
    </message>
    <message>
        <source>Auto Detect Panels</source>
        <translation>Распознать кадры автоматически</translation>
    </message>
    <message>
        <source>Next Panel</source>
        <translation>Следующий кадр</translation>
    </message>
    <message>
        <source>PreviousPane</source>
        <translation>Предыдущий кадр</translation>
    </message>
    <message>
        <source>Previous Panel</source>
        <translation>Предыдущий кадр</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>Параметры распознавания кадров</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>SortPane</source>
        <translation>Упорядочить кадры</translation>
    </message>
    <message>
        <source>Sort Panels</source>
        <translation>Упорядочить кадры</translation>
    </message>
    <message>
        <source>Drag Tap Target</source>
        <translation>Перетащить область касания</translation>
    </message>
    <message>
        <source>Panel View Auto Adjust</source>
        <translation>Автоподбор просмотра по кадрам</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>Show/Hide Properties</source>
        <translation>Показать/скрыть свойства</translation>
    </message>
    <message>
        <source>Edit Panel</source>
        <translation>Изменить кадр</translation>
    </message>
    <message>
        <source>Set Magnification Factor</source>
        <translation>Задать коэффициент увеличения</translation>
    </message>
    <message>
        <source>Show Panel</source>
        <translation>Показать кадр</translation>
    </message>
    <message>
        <source>Edit CSS</source>
        <translation>Изменить CSS</translation>
    </message>
    <message>
        <source>This page was not created using %1, so detecting panels will cause some information to be lost. Your image will be preserved.</source>
        <translation>Эта страница создана не в %1, поэтому при распознавании кадров часть информации будет потеряна. Изображение сохранится.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Продолжить?</translation>
    </message>
    <message>
        <source>Panel detection has already been done on this page.</source>
        <translation>На этой странице кадры уже распознаны.</translation>
    </message>
    <message>
        <source>Do you want discard all these?</source>
        <translation>Удалить все эти кадры?</translation>
    </message>
    <message>
        <source>Comic Toolbar</source>
        <translation>Панель инструментов «Комикс»</translation>
    </message>
    <message>
        <source>Detecting Panels...</source>
        <translation>Распознавание кадров...</translation>
    </message>
    <message>
        <source>Panels could not be detected: the page image could not be read.</source>
        <translation>Кадры не распознаны: не удалось прочитать изображение страницы.</translation>
    </message>
    <message>
        <source>No panels were found on this page.</source>
        <translation>На этой странице кадры не найдены.</translation>
    </message>
</context>
<context>
    <name>ComicImporterDialog</name>
    <message>
        <source>Import Comic</source>
        <translation>Импорт комикса</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>New Page</source>
        <translation>Новая страница</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>Удалить страницу</translation>
    </message>
</context>
<context>
    <name>ConfirmationDialog</name>
    <message>
        <source>Learn More</source>
        <translation>Подробнее</translation>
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
    <name>ContentGate</name>
    <message>
        <source>it holds markup that is no page (a drawing, a feed, a transform or the like), which no page of a book is given</source>
        <translation>в нём разметка, которая не является страницей (рисунок, лента, преобразование и т. п.), а такое не передаётся ни одной странице книги</translation>
    </message>
    <message>
        <source>it is neither a picture, a font nor a stylesheet that the program reads</source>
        <translation>это не изображение, не шрифт и не таблица стилей, которые читает программа</translation>
    </message>
    <message>
        <source>written in %1, it would not read back as the same text</source>
        <translation>записанная в %1, она не прочиталась бы как тот же текст</translation>
    </message>
    <message>
        <source>the encoding it is written in, %1, cannot hold %2: write them as CSS escapes (such as %3) or leave them out</source>
        <translation>кодировка, в которой она записывается, %1, не может содержать %2: запишите их как escape-последовательности CSS (например, %3) или удалите</translation>
    </message>
    <message>
        <source>it holds a picture or a font, not the text of a stylesheet</source>
        <translation>она содержит изображение или шрифт, а не текст таблицы стилей</translation>
    </message>
    <message>
        <source>it holds a character zero, which is no text</source>
        <translation>она содержит нулевой символ, который не является текстом</translation>
    </message>
    <message>
        <source>some of its bytes are no text in %1, the encoding it is read in, and a save would change them</source>
        <translation>некоторые её байты не являются текстом в %1 — кодировке, в которой она читается, — и сохранение изменило бы их</translation>
    </message>
</context>
<context>
    <name>DeleteConfirmationBox</name>
    <message>
        <source>Delete Confirmation</source>
        <translation>Подтверждение удаления</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note&lt;/b&gt;: Your file will be saved after deleting the page and you cannot undo the action.</source>
        <translation>&lt;b&gt;Примечание&lt;/b&gt;: после удаления страницы файл будет сохранён, и это действие нельзя будет отменить.</translation>
    </message>
    <message>
        <source>Delete File Permanently</source>
        <translation>Удалить файл безвозвратно</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected page?</source>
        <translation>Вы действительно хотите удалить выбранную страницу?</translation>
    </message>
</context>
<context>
    <name>DeletePageDialog</name>
    <message>
        <source>Delete Page</source>
        <translation>Удалить страницу</translation>
    </message>
    <message>
        <source>The selected page is a facing-page spread, with two page images placed side-by-side. Do you want to delete both sides of the spread or just one side?</source>
        <translation>Выбранная страница — это парные страницы: два изображения страниц, расположенные рядом. Удалить обе стороны или только одну?</translation>
    </message>
    <message>
        <source>Both Sides</source>
        <translation>Обе стороны</translation>
    </message>
    <message>
        <source>The Left Side Only</source>
        <translation>Только левую сторону</translation>
    </message>
    <message>
        <source>The Right Side Only</source>
        <translation>Только правую сторону</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note&lt;/b&gt;:  Your file will be saved after deleting the page and you cannot undo the action.</source>
        <translation>&lt;b&gt;Примечание&lt;/b&gt;:  после удаления страницы файл будет сохранён, и это действие нельзя будет отменить.</translation>
    </message>
    <message>
        <source>Delete Page and Save</source>
        <translation>Удалить страницу и сохранить</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note&lt;/b&gt;:  When you delete one side of a facing-page spread, all the following pages will be reordered. You cannot undo this action. You will need to re-import the page if you want to recover it.</source>
        <translation>&lt;b&gt;Примечание&lt;/b&gt;:  при удалении одной стороны парных страниц все последующие страницы будут переупорядочены. Это действие нельзя отменить. Чтобы восстановить страницу, её придётся импортировать заново.</translation>
    </message>
</context>
<context>
    <name>DesignView</name>
    <message>
        <source>This page cannot be shown: its markup could not be read as XHTML.</source>
        <translation>Эту страницу нельзя показать: её разметку не удалось прочитать как XHTML.</translation>
    </message>
    <message>
        <source>The page %1 cannot be shown: its markup could not be read as XHTML.</source>
        <translation>Страницу %1 нельзя показать: её разметку не удалось прочитать как XHTML.</translation>
    </message>
    <message>
        <source>The page %1 cannot be shown as it is: its HTML is not well-formed XHTML (line %2, column %3: %4). Correct it in the HTML tab; until then the page keeps its last well-formed version.</source>
        <translation>Страницу %1 нельзя показать в таком виде: её HTML не является корректно сформированным XHTML (строка %2, столбец %3: %4). Исправьте его в режиме просмотра HTML; до тех пор страница сохраняет свою последнюю корректную версию.</translation>
    </message>
    <message>
        <source>The page %1 is not shown: %2. The book keeps it as it is, in its place; delete it in the Page Manager, or mend its file and open the book again.</source>
        <translation>Страница %1 не показана: %2. Книга сохраняет её как есть, на своём месте; удалите её в менеджере страниц или исправьте её файл и откройте книгу снова.</translation>
    </message>
    <message>
        <source>The page %1 is not shown, so its stylesheets are not edited: %2.</source>
        <translation>Страница %1 не показана, поэтому её таблицы стилей не редактируются: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 gives %n picture(s) inline, in its markup; the program does not show a picture given so, and shows its sign for a picture not shown in its place.</source>
        <translation>
            <numerusform>%1 задаёт в своей разметке %n изображение прямо в тексте; программа не показывает изображение, заданное так, и показывает на его месте знак непоказанного изображения.</numerusform>
            <numerusform>%1 задаёт в своей разметке %n изображения прямо в тексте; программа не показывает изображение, заданное так, и показывает на его месте знак непоказанного изображения.</numerusform>
            <numerusform>%1 задаёт в своей разметке %n изображений прямо в тексте; программа не показывает изображение, заданное так, и показывает на его месте знак непоказанного изображения.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DesktopUtils</name>
    <message>
        <source>The file %1 could not be found.</source>
        <translation>Файл %1 не найден.</translation>
    </message>
    <message>
        <source>No program on this computer could open the file %1.</source>
        <translation>Ни одна программа на этом компьютере не смогла открыть файл %1.</translation>
    </message>
    <message>
        <source>You can open it yourself with a program of your choice.</source>
        <translation>Вы можете сами открыть его в программе по своему выбору.</translation>
    </message>
    <message>
        <source>No program on this computer could open %1.</source>
        <translation>Ни одна программа на этом компьютере не смогла открыть %1.</translation>
    </message>
    <message>
        <source>You can open the address yourself in a program of your choice.</source>
        <translation>Вы можете сами открыть этот адрес в программе по своему выбору.</translation>
    </message>
</context>
<context>
    <name>DontShowAgainDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Диалоговое окно</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Больше не показывать</translation>
    </message>
</context>
<context>
    <name>EPub</name>
    <message>
        <source>OPF file NOT found in %1</source>
        <translation>Файл OPF НЕ найден в %1</translation>
    </message>
    <message>
        <source>Unable to open container.xml</source>
        <translation>Не удаётся открыть container.xml</translation>
    </message>
</context>
<context>
    <name>EPubImporter</name>
    <message>
        <source>Unable to open epub file. %1</source>
        <translation>Не удаётся открыть файл EPUB. %1</translation>
    </message>
    <message>
        <source>Archive entry %1 was not extracted: it is not a safe relative file name.</source>
        <translation>Элемент архива %1 не извлечён: это небезопасное относительное имя файла.</translation>
    </message>
    <message>
        <source>Archive entry %1 could not be extracted.</source>
        <translation>Не удалось извлечь элемент архива %1.</translation>
    </message>
    <message>
        <source>Archive entry %1 appears more than once: only its first copy was extracted.</source>
        <translation>Элемент архива %1 встречается несколько раз: извлечена только первая копия.</translation>
    </message>
    <message>
        <source>Some files could not be extracted to %1</source>
        <translation>Не удалось извлечь некоторые файлы в %1</translation>
    </message>
    <message>
        <source>Unable to open epub file. %1 holds no usable copy of %2, which the book needs.</source>
        <translation>Не удаётся открыть файл EPUB. В %1 нет пригодной копии %2, необходимой книге.</translation>
    </message>
    <message>
        <source>Files successfully extracted to %1</source>
        <translation>Файлы извлечены в %1</translation>
    </message>
    <message>
        <source>Unable to open epub file. %1 is not unpacked: %2.</source>
        <translation>Не удаётся открыть файл EPUB. %1 не распаковывается: %2.</translation>
    </message>
</context>
<context>
    <name>FileBrowserTree</name>
    <message>
        <source>%1 is not shown: %2. The book keeps it as it is.</source>
        <translation>%1 не показана: %2. Книга сохраняет её как есть.</translation>
    </message>
</context>
<context>
    <name>FileLimits</name>
    <message>
        <source>it is too large (%1); the program reads no file of its kind larger than %2</source>
        <translation>файл слишком велик (%1); программа не читает файлы этого типа больше %2</translation>
    </message>
    <message numerus="yes">
        <source>its elements are nested too deep; the program reads no file whose elements nest more than %n level(s) deep</source>
        <translation>
            <numerusform>элементы файла вложены слишком глубоко; программа не читает файлы, элементы которых вложены более чем на %n уровень</numerusform>
            <numerusform>элементы файла вложены слишком глубоко; программа не читает файлы, элементы которых вложены более чем на %n уровня</numerusform>
            <numerusform>элементы файла вложены слишком глубоко; программа не читает файлы, элементы которых вложены более чем на %n уровней</numerusform>
        </translation>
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
    <name>FileTransaction</name>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Не удалось записать %1: %2</translation>
    </message>
    <message>
        <source>%1 is read-only: the save does not replace it.</source>
        <translation>%1 доступен только для чтения: при сохранении он не заменяется.</translation>
    </message>
    <message>
        <source>%1 lies outside the book folder: the save does not write there.</source>
        <translation>%1 находится вне папки книги: при сохранении туда ничего не записывается.</translation>
    </message>
</context>
<context>
    <name>FixedLayoutBookOPFValidator</name>
    <message>
        <source>Error: %1 not found!</source>
        <translation>Ошибка: %1 не найден!</translation>
    </message>
    <message>
        <source>Error: Not a Fixed Layout Book</source>
        <translation>Ошибка: это не книга с фиксированным макетом</translation>
    </message>
    <message>
        <source>Warning: %1 not found!</source>
        <translation>Предупреждение: %1 не найден!</translation>
    </message>
    <message>
        <source>%1 is set to %2</source>
        <translation>%1 имеет значение %2</translation>
    </message>
</context>
<context>
    <name>FontManagerDockWidget</name>
    <message>
        <source>Font Manager</source>
        <translation>Менеджер шрифтов</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Refresh list of fonts embedded in the book</source>
        <translation>Обновить список встроенных в книгу шрифтов</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>Применить изменения</translation>
    </message>
    <message>
        <source>Font Face</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Fallback Font</source>
        <translation>Резервный шрифт</translation>
    </message>
    <message>
        <source>Font Manager Controls</source>
        <translation>Элементы управления менеджера шрифтов</translation>
    </message>
    <message>
        <source>The stylesheet %1 is missing; its fonts are not listed.</source>
        <translation>Таблица стилей %1 отсутствует; её шрифты не показаны в списке.</translation>
    </message>
    <message>
        <source>No Change</source>
        <translation>Без изменений</translation>
    </message>
    <message>
        <source>Refreshing the list of fonts...</source>
        <translation>Обновление списка шрифтов...</translation>
    </message>
    <message>
        <source>The stylesheet %1 lies outside the book folder and was not changed.</source>
        <translation>Таблица стилей %1 находится вне папки книги и не изменена.</translation>
    </message>
    <message>
        <source>The stylesheet %1 is missing; skipped.</source>
        <translation>Таблица стилей %1 отсутствует; пропущена.</translation>
    </message>
    <message>
        <source>The stylesheet %1 could not be written; it is unchanged.</source>
        <translation>Не удалось записать таблицу стилей %1; она не изменена.</translation>
    </message>
    <message>
        <source>The package document could not be saved.</source>
        <translation>Не удалось сохранить документ пакета.</translation>
    </message>
    <message>
        <source>Trying to add invalid font file %1</source>
        <translation>Попытка добавить недопустимый файл шрифта %1</translation>
    </message>
    <message>
        <source>The page %1 could not be read; the fonts it uses may be missing from the list.</source>
        <translation>Не удалось прочитать страницу %1; используемые в ней шрифты могут отсутствовать в списке.</translation>
    </message>
    <message>
        <source>The stylesheet %1 is not read: %2. Its fonts are not listed, and the Font Manager leaves it as it is.</source>
        <translation>Таблица стилей %1 не читается: %2. Её шрифты не показаны в списке, и менеджер шрифтов оставляет её без изменений.</translation>
    </message>
    <message>
        <source>The stylesheet %1 is not read: %2. Nothing was changed.</source>
        <translation>Таблица стилей %1 не читается: %2. Ничего не изменено.</translation>
    </message>
    <message>
        <source>With the change the stylesheet %1 would be larger than the program reads: %2. Nothing was changed.</source>
        <translation>С изменением таблица стилей %1 стала бы больше, чем читает программа: %2. Ничего не изменено.</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>её не удалось прочитать</translation>
    </message>
    <message>
        <source>With the change the stylesheet %1 cannot be written: %2. Nothing was changed.</source>
        <translation>С изменением таблицу стилей %1 нельзя записать: %2. Ничего не изменено.</translation>
    </message>
</context>
<context>
    <name>FontSizeController</name>
    <message>
        <source>Font Size</source>
        <translation>Размер шрифта</translation>
    </message>
    <message>
        <source>Increase Font Size</source>
        <translation>Увеличить размер шрифта</translation>
    </message>
    <message>
        <source>Decrease Font Size</source>
        <translation>Уменьшить размер шрифта</translation>
    </message>
</context>
<context>
    <name>HTMLViewTab</name>
    <message>
        <source>%1 cannot be shown as it is: its HTML is not well-formed XHTML (line %2, column %3: %4). Your text stays in the HTML tab for you to correct; until then the page keeps its last well-formed version.</source>
        <translation>%1 нельзя показать в таком виде: её HTML не является корректно сформированным XHTML (строка %2, столбец %3: %4). Ваш текст остаётся в режиме просмотра HTML, чтобы вы могли его исправить; до тех пор страница сохраняет свою последнюю корректную версию.</translation>
    </message>
    <message>
        <source>The page %1 is not shown: %2. The book keeps it as it is.</source>
        <translation>Страница %1 не показана: %2. Книга сохраняет её как есть.</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Диалоговое окно</translation>
    </message>
</context>
<context>
    <name>HtmlDependenciesTracker</name>
    <message>
        <source>The copy of %1 to %2 was cut short (%3) and removed.</source>
        <translation>Копирование %1 в %2 было прервано (%3), копия удалена.</translation>
    </message>
    <message>
        <source>The files the page %1 names are not copied: %2.</source>
        <translation>Файлы, на которые ссылается страница %1, не копируются: %2.</translation>
    </message>
</context>
<context>
    <name>ImageManager</name>
    <message>
        <source>Select an image and click on Replace button to replace the image    </source>
        <translation>Выберите изображение и нажмите кнопку «Заменить изображение», чтобы заменить его    </translation>
    </message>
    <message>
        <source>Replace Image</source>
        <translation>Заменить изображение</translation>
    </message>
</context>
<context>
    <name>ImageManagerDock</name>
    <message>
        <source>Image Manager</source>
        <translation>Менеджер изображений</translation>
    </message>
    <message>
        <source>Only images inside the book folder can be replaced.</source>
        <translation>Заменять можно только изображения из папки книги.</translation>
    </message>
    <message>
        <source>Choose Image to Replace</source>
        <translation>Выбор изображения для замены</translation>
    </message>
    <message>
        <source>Images (*.%1)</source>
        <translation>Изображения (*.%1)</translation>
    </message>
    <message>
        <source>This is a higher resolution image. Try replacing image with resolution lower than 1200 X 1920.</source>
        <translation>У этого изображения слишком высокое разрешение. Замените его изображением с разрешением меньше 1200 x 1920.</translation>
    </message>
    <message>
        <source>This image has different aspect ratio than that of the original image. It may cause problems. Do you still want to continue?</source>
        <translation>Соотношение сторон этого изображения отличается от исходного. Это может вызвать проблемы. Всё равно продолжить?</translation>
    </message>
    <message>
        <source>The image %1 cannot be read: %2. Choose another image file.</source>
        <translation>Не удаётся прочитать изображение %1: %2. Выберите другой файл изображения.</translation>
    </message>
</context>
<context>
    <name>KidsBookDesignView</name>
    <message>
        <source>%1 is shown, but it cannot be edited: the program&apos;s editing did not start on it.</source>
        <translation>%1 показана, но её нельзя редактировать: редактирование программы на ней не запустилось.</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Добавить текст</translation>
    </message>
    <message>
        <source>Add Text to Page</source>
        <translation>Добавить текст на страницу</translation>
    </message>
    <message>
        <source>Add Pop-Up</source>
        <translation>Добавить всплывающее окно</translation>
    </message>
    <message>
        <source>Add Pop-up to Page</source>
        <translation>Добавить всплывающее окно на страницу</translation>
    </message>
    <message>
        <source>Delete Pop-Up</source>
        <translation>Удалить всплывающее окно</translation>
    </message>
    <message>
        <source>Delete Pop-Up and Text</source>
        <translation>Удалить всплывающее окно и текст</translation>
    </message>
    <message>
        <source>Delete Text</source>
        <translation>Удалить текст</translation>
    </message>
    <message>
        <source>Create Pop-up</source>
        <translation>Создать всплывающее окно</translation>
    </message>
    <message>
        <source>Auto Detect Text</source>
        <translation>Распознать текст автоматически</translation>
    </message>
    <message>
        <source>Detect text inside Pop -Up</source>
        <translation>Распознать текст во всплывающем окне</translation>
    </message>
    <message>
        <source>Edit CSS</source>
        <translation>Изменить CSS</translation>
    </message>
    <message>
        <source>The page editor could not give back page %1; the page is left as it was.</source>
        <translation>Редактор страниц не смог вернуть страницу %1; страница оставлена без изменений.</translation>
    </message>
    <message>
        <source>This creates a box on the page that your readers double-tap to open a text pop-up. The pop-up contains larger text for easier reading on smaller devices.</source>
        <translation>На странице будет создана область, двойное касание которой открывает читателю всплывающий текст. Во всплывающем окне текст крупнее, и его легче читать на небольших устройствах.</translation>
    </message>
    <message>
        <source>To add text to the pop-up, click the View Pop-Up button.</source>
        <translation>Чтобы добавить текст во всплывающее окно, нажмите кнопку «Показать всплывающее окно».</translation>
    </message>
</context>
<context>
    <name>KidsBookDetailsPage</name>
    <message>
        <source>Please specify an empty folder.</source>
        <translation>Укажите пустую папку.</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Обзор...</translation>
    </message>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation>Создание детской книги</translation>
    </message>
    <message>
        <source>Provide Your Book Details</source>
        <translation>Сведения о книге</translation>
    </message>
    <message>
        <source>Provide details about your book:</source>
        <translation>Укажите сведения о книге:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Название:</translation>
    </message>
    <message>
        <source>required</source>
        <translation>обязательно</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Автор:</translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation>Издатель:</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>необязательно</translation>
    </message>
    <message>
        <source>What is the Language of your book?</source>
        <translation>На каком языке написана ваша книга?</translation>
    </message>
    <message>
        <source>Please select language of the book</source>
        <translation>Выберите язык книги</translation>
    </message>
    <message>
        <source>Where do you want to save your book?</source>
        <translation>Где сохранить книгу?</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Папка:</translation>
    </message>
    <message>
        <source>Select Folder for Kids Book</source>
        <translation>Выбор папки для детской книги</translation>
    </message>
    <message>
        <source>The language of your book will determine defaults for various book settings.</source>
        <translation>От языка книги зависят значения по умолчанию для различных параметров книги.</translation>
    </message>
    <message>
        <source>A character you typed is not supported in a book title. The character has been removed.</source>
        <translation>Введённый символ не поддерживается в названии книги. Символ удалён.</translation>
    </message>
</context>
<context>
    <name>KidsBookMetadataDialog</name>
    <message>
        <source>Metadata &amp; Settings</source>
        <translation>Метаданные и параметры</translation>
    </message>
    <message>
        <source>Book Details</source>
        <translation>Сведения о книге</translation>
    </message>
    <message>
        <source>Book Orientation &amp; Layout</source>
        <translation>Ориентация и макет книги</translation>
    </message>
    <message>
        <source>Cover Image</source>
        <translation>Изображение обложки</translation>
    </message>
</context>
<context>
    <name>KidsBookOrientationPage</name>
    <message>
        <source>Landscape</source>
        <translation>Альбомная</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Книжная</translation>
    </message>
    <message>
        <source>Two images side-by-side</source>
        <translation>Два изображения рядом</translation>
    </message>
    <message>
        <source>One image at a time</source>
        <translation>По одному изображению</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Правая сторона</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Левая сторона</translation>
    </message>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation>Создание детской книги</translation>
    </message>
    <message>
        <source>Choose Your Book Layout</source>
        <translation>Макет книги</translation>
    </message>
    <message>
        <source>Is your book in landscape or portrait orientation?</source>
        <translation>Какая ориентация у вашей книги: альбомная или книжная?</translation>
    </message>
    <message>
        <source>How do you want your page images displayed on a Velbin?</source>
        <translation>Как показывать изображения страниц на Velbin?</translation>
    </message>
    <message>
        <source>Do you want your first page image on the right side or the left side?</source>
        <translation>Первое изображение страницы должно быть справа или слева?</translation>
    </message>
</context>
<context>
    <name>KidsBookToolbar</name>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Add text to page</source>
        <translation>Добавить текст на страницу</translation>
    </message>
    <message>
        <source>Add Pop-Up</source>
        <translation>Всплывающее окно</translation>
    </message>
    <message>
        <source>Add pop-up to page</source>
        <translation>Добавить всплывающее окно на страницу</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>По левому краю</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>По правому краю</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>По ширине</translation>
    </message>
</context>
<context>
    <name>LanguageNames</name>
    <message>
        <source>English</source>
        <translation>Английский</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Немецкий</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Французский</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Итальянский</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Испанский</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Китайский</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Японский</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Португальский</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Afrikaans</source>
        <translation>Африкаанс</translation>
    </message>
    <message>
        <source>Alsatian</source>
        <translation>Эльзасский</translation>
    </message>
    <message>
        <source>Bokmål Norwegian</source>
        <translation>Норвежский (букмол)</translation>
    </message>
    <message>
        <source>Breton</source>
        <translation>Бретонский</translation>
    </message>
    <message>
        <source>Cornish</source>
        <translation>Корнский</translation>
    </message>
    <message>
        <source>Corsican</source>
        <translation>Корсиканский</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Датский</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Нидерландский</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Финский</translation>
    </message>
    <message>
        <source>Frisian</source>
        <translation>Фризский</translation>
    </message>
    <message>
        <source>Northern Frisian</source>
        <translation>Севернофризский</translation>
    </message>
    <message>
        <source>Eastern Frisian</source>
        <translation>Восточнофризский</translation>
    </message>
    <message>
        <source>Irish</source>
        <translation>Ирландский</translation>
    </message>
    <message>
        <source>Luxembourgish</source>
        <translation>Люксембургский</translation>
    </message>
    <message>
        <source>Manx</source>
        <translation>Мэнский</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Норвежский</translation>
    </message>
    <message>
        <source>Nynorsk Norwegian</source>
        <translation>Норвежский (нюнорск)</translation>
    </message>
    <message>
        <source>Romansh</source>
        <translation>Романшский</translation>
    </message>
    <message>
        <source>Scots</source>
        <translation>Скотс</translation>
    </message>
    <message>
        <source>Scottish Gaelic</source>
        <translation>Шотландский гэльский</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Шведский</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>Исландский</translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation>Валлийский</translation>
    </message>
    <message>
        <source>Provençal</source>
        <translation>Провансальский</translation>
    </message>
</context>
<context>
    <name>MagFactorDialog</name>
    <message>
        <source>Set Magnification</source>
        <translation>Задать увеличение</translation>
    </message>
    <message>
        <source>Panel Magnification Level</source>
        <translation>Уровень увеличения кадра</translation>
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
        <translation>Предварительный просмотр HTML</translation>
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
        <translation>&amp;Предварительный просмотр книги</translation>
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
        <translation>Панель инструментов «Файл»</translation>
    </message>
    <message>
        <source>View Toolbar</source>
        <translation>Панель инструментов «Вид»</translation>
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
        <translation>Открыть...</translation>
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
        <translation>Просмотр HTML</translation>
    </message>
    <message>
        <source>Show/Hide Html View</source>
        <translation>Показать/скрыть просмотр HTML</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Предварительный просмотр</translation>
    </message>
    <message>
        <source>Show/Hide Preview</source>
        <translation>Показать/скрыть предварительный просмотр</translation>
    </message>
    <message>
        <source>viewPortrait</source>
        <translation>Книжная ориентация</translation>
    </message>
    <message>
        <source>Portrait View</source>
        <translation>Книжная ориентация</translation>
    </message>
    <message>
        <source>viewLandscape</source>
        <translation>Альбомная ориентация</translation>
    </message>
    <message>
        <source>Landscape View</source>
        <translation>Альбомная ориентация</translation>
    </message>
    <message>
        <source>PreviousPane</source>
        <translation>Предыдущий кадр</translation>
    </message>
    <message>
        <source>Previous Panel</source>
        <translation>Предыдущий кадр</translation>
    </message>
    <message>
        <source>NextPane</source>
        <translation>Следующий кадр</translation>
    </message>
    <message>
        <source>Next Panel</source>
        <translation>Следующий кадр</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>Параметры распознавания кадров</translation>
    </message>
    <message>
        <source>Detect Velbin Panels in all Pages</source>
        <translation>Распознать кадры Velbin на всех страницах</translation>
    </message>
    <message>
        <source>Add Font</source>
        <translation>Добавить шрифт</translation>
    </message>
    <message>
        <source>Create Book Preview...</source>
        <translation>Создать предварительный просмотр книги...</translation>
    </message>
    <message>
        <source>Create Book Preview</source>
        <translation>Создать предварительный просмотр книги</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Параметры программы</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Руководство пользователя</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>About Storiola</source>
        <translation>О программе Storiola</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Отправить отзыв</translation>
    </message>
    <message>
        <source>Report Usage Metrics</source>
        <translation>Отправлять статистику использования</translation>
    </message>
    <message>
        <source>Enable and Disable Usage Metrics Reporting</source>
        <translation>Включить или выключить отправку статистики использования</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Панели инструментов</translation>
    </message>
    <message>
        <source>Detecting panels will remove all existing Velbin Panels across the book. Do you wish to proceed?</source>
        <translation>При распознавании кадров будут удалены все существующие кадры Velbin во всей книге. Продолжить?</translation>
    </message>
    <message>
        <source>Detecting Panels...</source>
        <translation>Распознавание кадров...</translation>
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
        <translation>%1 - %2: отзыв</translation>
    </message>
    <message>
        <source>Application : %1 

 We always appreciate your feedback.

 If you are reporting a problem with the application, please describe the steps you took when you encountered the problem.</source>
        <translation>Приложение: %1 

 Мы всегда рады вашим отзывам.

 Если вы сообщаете о проблеме с приложением, опишите, пожалуйста, действия, при которых она возникла.</translation>
    </message>
    <message>
        <source>No mail program could be started to send your feedback to %1.</source>
        <translation>Не удалось запустить почтовую программу, чтобы отправить ваш отзыв на адрес %1.</translation>
    </message>
    <message>
        <source>Please write to that address yourself.</source>
        <translation>Напишите на этот адрес самостоятельно.</translation>
    </message>
    <message>
        <source>The font %1 was not added: %2. Nothing of the book was changed.</source>
        <translation>Шрифт %1 не добавлен: %2. В книге ничего не изменено.</translation>
    </message>
</context>
<context>
    <name>MangaDesignView</name>
    <message>
        <source>Frame</source>
        <translation>Рамка</translation>
    </message>
    <message>
        <source>Manga Toolbar</source>
        <translation>Панель инструментов «Манга»</translation>
    </message>
</context>
<context>
    <name>MetaDataPage</name>
    <message>
        <source>Please specify an empty folder.</source>
        <translation>Укажите пустую папку.</translation>
    </message>
    <message>
        <source>Create a New Book</source>
        <translation>Создание книги</translation>
    </message>
    <message>
        <source>Metadata &amp; Settings</source>
        <translation>Метаданные и параметры</translation>
    </message>
    <message>
        <source>Metadata and Cover Image</source>
        <translation>Метаданные и изображение обложки</translation>
    </message>
    <message>
        <source>Title *</source>
        <translation>Название *</translation>
    </message>
    <message>
        <source>Author *</source>
        <translation>Автор *</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Издатель</translation>
    </message>
    <message>
        <source>Cover Image *</source>
        <translation>Изображение обложки *</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Where would you like to save your new book?</source>
        <translation>Где сохранить новую книгу?</translation>
    </message>
    <message>
        <source>Location *</source>
        <translation>Расположение *</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Дополнительные параметры</translation>
    </message>
    <message>
        <source>HTML TOC</source>
        <translation>Оглавление HTML</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation>Толщина рамки</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>Цвет рамки</translation>
    </message>
    <message>
        <source>Velbin Panels</source>
        <translation>Кадры Velbin</translation>
    </message>
    <message>
        <source>Virtual Panel Movement</source>
        <translation>Перемещение виртуальных кадров</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>По горизонтали</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>По вертикали</translation>
    </message>
    <message>
        <source>Virtual Panels</source>
        <translation>Виртуальные кадры</translation>
    </message>
    <message>
        <source>Title is mandatory!</source>
        <translation>Название обязательно!</translation>
    </message>
    <message>
        <source>Author is mandatory!</source>
        <translation>Автор обязателен!</translation>
    </message>
    <message>
        <source>Please specify a cover image</source>
        <translation>Укажите изображение обложки</translation>
    </message>
    <message>
        <source>Invalid color!</source>
        <translation>Недопустимый цвет!</translation>
    </message>
    <message>
        <source>A cover image is required. You can change the cover image later if you prefer.</source>
        <translation>Изображение обложки обязательно. При желании его можно изменить позже.</translation>
    </message>
    <message>
        <source>Choose Cover image</source>
        <translation>Выбор изображения обложки</translation>
    </message>
    <message>
        <source>Choose HTML TOC</source>
        <translation>Выбор оглавления HTML</translation>
    </message>
    <message>
        <source>HTML (*.html *.htm *.xhtml)</source>
        <translation>HTML (*.html *.htm *.xhtml)</translation>
    </message>
    <message>
        <source>Select Folder for Comic</source>
        <translation>Выбор папки для комикса</translation>
    </message>
    <message>
        <source>WARNING : Border Styles will work only with pages created with %1</source>
        <translation>ПРЕДУПРЕЖДЕНИЕ: стили рамки действуют только на страницах, созданных в %1</translation>
    </message>
    <message>
        <source>Could not open %1: it is not a regular file.</source>
        <translation>Не удалось открыть %1: это не обычный файл.</translation>
    </message>
</context>
<context>
    <name>NcxDocument</name>
    <message>
        <source>the file cannot be opened</source>
        <translation>файл не удаётся открыть</translation>
    </message>
    <message>
        <source>%1 on line %2 at column %3</source>
        <translation>%1 в строке %2, столбце %3</translation>
    </message>
</context>
<context>
    <name>OPFDocument</name>
    <message>
        <source>OPF parse error: %1 on line %2 at column %3</source>
        <translation>Ошибка разбора OPF: %1 в строке %2, столбце %3</translation>
    </message>
</context>
<context>
    <name>OpenBookThread</name>
    <message>
        <source>Could not open %1. Valid OPF not found.</source>
        <translation>Не удалось открыть %1. Допустимый файл OPF не найден.</translation>
    </message>
    <message>
        <source>The folder %1 already exists and is not empty, so the book was not copied there: it was opened from %2.</source>
        <translation>Папка %1 уже существует и не пуста, поэтому книга туда не скопирована: она открыта из %2.</translation>
    </message>
    <message>
        <source>The book could not be copied to %1: it was opened from %2.</source>
        <translation>Не удалось скопировать книгу в %1: она открыта из %2.</translation>
    </message>
    <message>
        <source>Could not open %1: it is not a regular file.</source>
        <translation>Не удалось открыть %1: это не обычный файл.</translation>
    </message>
</context>
<context>
    <name>PageToolbar</name>
    <message>
        <source>Page Toolbar</source>
        <translation>Панель инструментов «Страница»</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Страница</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Page Property</source>
        <translation>Свойство страницы</translation>
    </message>
    <message>
        <source>Edit to change page order</source>
        <translation>Измените, чтобы задать порядок страниц</translation>
    </message>
    <message>
        <source>Edit to change page name in NCX</source>
        <translation>Измените, чтобы задать имя страницы в NCX</translation>
    </message>
    <message>
        <source>Select to change page properties in Spine</source>
        <translation>Выберите, чтобы изменить свойства страницы в spine</translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation>Обычная страница</translation>
    </message>
    <message>
        <source>Facing Page Left</source>
        <translation>Парная страница (левая)</translation>
    </message>
    <message>
        <source>Facing Page Right</source>
        <translation>Парная страница (правая)</translation>
    </message>
    <message>
        <source>Double Page Spread - Left</source>
        <translation>Разворот (левая сторона)</translation>
    </message>
    <message>
        <source>Double Page Spread - Right</source>
        <translation>Разворот (правая сторона)</translation>
    </message>
</context>
<context>
    <name>PaneDetectionSettingsDialog</name>
    <message>
        <source>Panel Detection Settings</source>
        <translation>Параметры распознавания кадров</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Override Book level setting</source>
        <translation>Переопределить параметр уровня книги</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>Цвет фона:</translation>
    </message>
    <message>
        <source>Exclude from Panel Detection</source>
        <translation>Исключить из распознавания кадров</translation>
    </message>
    <message>
        <source>Left Margin:</source>
        <translation>Левое поле:</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Right Margin</source>
        <translation>Правое поле</translation>
    </message>
    <message>
        <source>Top Margin</source>
        <translation>Верхнее поле</translation>
    </message>
    <message>
        <source>Bottom Margin</source>
        <translation>Нижнее поле</translation>
    </message>
    <message>
        <source>Merge Overlapping  Rectangles</source>
        <translation>Объединять перекрывающиеся прямоугольники</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Предварительный просмотр</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Страница:</translation>
    </message>
</context>
<context>
    <name>PanelManagerDock</name>
    <message>
        <source>Panel Manager</source>
        <translation>Менеджер кадров</translation>
    </message>
    <message>
        <source>Delete Panel</source>
        <translation>Удалить кадр</translation>
    </message>
    <message>
        <source>Delete All Panels</source>
        <translation>Удалить все кадры</translation>
    </message>
    <message>
        <source>Panel Manager Controls</source>
        <translation>Элементы управления менеджера кадров</translation>
    </message>
</context>
<context>
    <name>PanelManagerTree</name>
    <message>
        <source>Delete Panel View and Text</source>
        <translation>Удалить кадр и текст</translation>
    </message>
    <message>
        <source>Panel Number: </source>
        <translation>Номер кадра: </translation>
    </message>
    <message>
        <source>Delete Panel</source>
        <translation>Удалить кадр</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all the panels?</source>
        <translation>Вы действительно хотите удалить все кадры?</translation>
    </message>
    <message>
        <source>Delete All Panels</source>
        <translation>Удалить все кадры</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this panel?</source>
        <translation>Вы действительно хотите удалить этот кадр?</translation>
    </message>
</context>
<context>
    <name>PanelSelectionPage</name>
    <message>
        <source>Create a New Book</source>
        <translation>Создание книги</translation>
    </message>
    <message>
        <source>Panel Selection</source>
        <translation>Выбор кадров</translation>
    </message>
    <message>
        <source>What is the Language of your Book?</source>
        <translation>На каком языке написана ваша книга?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>(Recommended) </source>
        <translation>(рекомендуется) </translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Would you like to create Velbin Panel View?</source>
        <translation>Создать просмотр по кадрам Velbin?</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Книжная</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Альбомная</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Без фиксации</translation>
    </message>
    <message>
        <source>What is the orientation of your book?</source>
        <translation>Какая ориентация у вашей книги?</translation>
    </message>
    <message>
        <source>Left-to-Right</source>
        <translation>Слева направо</translation>
    </message>
    <message>
        <source>Right-to-Left</source>
        <translation>Справа налево</translation>
    </message>
    <message>
        <source>What is the page turn direction of your book?</source>
        <translation>Какое направление перелистывания у вашей книги?</translation>
    </message>
    <message>
        <source>What is the canvas size of your book (original resolution)?</source>
        <translation>Какой размер холста у вашей книги (исходное разрешение)?</translation>
    </message>
    <message>
        <source>w:</source>
        <translation>Ш:</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>h:</source>
        <translation>В:</translation>
    </message>
    <message>
        <source>Yes  (Minimum 2GB of RAM is required for this feature)</source>
        <translation>Да  (для этой функции требуется не менее 2 ГБ ОЗУ)</translation>
    </message>
    <message>
        <source>Would you like to add HD Images? </source>
        <translation>Добавить изображения HD? </translation>
    </message>
    <message>
        <source>Please select language of the book</source>
        <translation>Выберите язык книги</translation>
    </message>
    <message>
        <source>The language of your book will determine defaults for various book settings.</source>
        <translation>От языка книги зависят значения по умолчанию для различных параметров книги.</translation>
    </message>
    <message>
        <source>For page turn direction, select Left-to-Right or Right-to-Left based on the direction you want your readers to turn pages.</source>
        <translation>В качестве направления перелистывания выберите «Слева направо» или «Справа налево» в зависимости от того, в каком направлении читатели должны перелистывать страницы.</translation>
    </message>
    <message>
        <source>Original resolution size reflects the full dimensions of the image. The default values are width: 1200 px, height: 1920 px. &lt;br/&gt;The maximum value permitted for either setting is 1920 px. If the image dimensions are wider or taller than 1920 px, please enter scaled down values in correct aspect ratio of your images. Velbin will maintain aspect ratio for your book based on values you enter.</source>
        <translation>Исходное разрешение отражает полные размеры изображения. Значения по умолчанию: ширина 1200 px, высота 1920 px. &lt;br/&gt;Максимально допустимое значение каждого параметра — 1920 px. Если изображения шире или выше 1920 px, введите уменьшенные значения с сохранением соотношения сторон ваших изображений. Velbin сохранит соотношение сторон книги на основе введённых значений.</translation>
    </message>
    <message>
        <source>This will let you use HD Images when adding pages to your Velbin book. Minumum 2GB of RAM is required for this feature</source>
        <translation>Позволяет использовать изображения HD при добавлении страниц в книгу Velbin. Для этой функции требуется не менее 2 ГБ ОЗУ</translation>
    </message>
</context>
<context>
    <name>PanelToolBar</name>
    <message>
        <source>Panel View:</source>
        <translation>Просмотр по кадрам:</translation>
    </message>
    <message>
        <source>Active Area:</source>
        <translation>Активная область:</translation>
    </message>
    <message>
        <source>Panel Toolbar</source>
        <translation>Панель инструментов «Кадр»</translation>
    </message>
    <message>
        <source>x(px) :</source>
        <translation>x (px):</translation>
    </message>
    <message>
        <source>y(px) :</source>
        <translation>y (px):</translation>
    </message>
    <message>
        <source>width (px) :</source>
        <translation>ширина (px):</translation>
    </message>
    <message>
        <source>height (px) :</source>
        <translation>высота (px):</translation>
    </message>
</context>
<context>
    <name>PictureGuard</name>
    <message>
        <source>Books cannot be opened: a part of Storiola is missing or cannot be loaded (%1). Without it, an image in a book could make Storiola read files outside the book. Please install Storiola again.</source>
        <translation>Книги нельзя открыть: часть Storiola отсутствует или не может быть загружена (%1). Без неё изображение в книге может заставить Storiola читать файлы за пределами книги. Установите Storiola заново.</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <source>it is empty</source>
        <translation>файл пуст</translation>
    </message>
    <message>
        <source>it is an icon file; the program reads pictures in PNG, JPEG, TIFF, PPM, BMP and GIF only</source>
        <translation>это файл значка; программа читает только изображения в форматах PNG, JPEG, TIFF, PPM, BMP и GIF</translation>
    </message>
    <message>
        <source>it is an SVG drawing; the program reads pictures in PNG, JPEG, TIFF, PPM, BMP and GIF only</source>
        <translation>это рисунок SVG; программа читает только изображения в форматах PNG, JPEG, TIFF, PPM, BMP и GIF</translation>
    </message>
    <message>
        <source>it is a WebP picture; the program reads pictures in PNG, JPEG, TIFF, PPM, BMP and GIF only</source>
        <translation>это изображение WebP; программа читает только изображения в форматах PNG, JPEG, TIFF, PPM, BMP и GIF</translation>
    </message>
    <message>
        <source>it is a PDF document; the program reads pictures in PNG, JPEG, TIFF, PPM, BMP and GIF only</source>
        <translation>это документ PDF; программа читает только изображения в форматах PNG, JPEG, TIFF, PPM, BMP и GIF</translation>
    </message>
    <message>
        <source>it is in another format; the program reads pictures in PNG, JPEG, TIFF, PPM, BMP and GIF only</source>
        <translation>файл в другом формате; программа читает только изображения в форматах PNG, JPEG, TIFF, PPM, BMP и GIF</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>it cannot be opened</source>
        <translation>его не удаётся открыть</translation>
    </message>
    <message>
        <source>it is too large (%1); the program reads no picture larger than %2</source>
        <translation>оно слишком велико (%1); программа не читает изображения больше %2</translation>
    </message>
    <message>
        <source>it lies outside the book folder</source>
        <translation>оно находится вне папки книги</translation>
    </message>
    <message numerus="yes">
        <source>it measures %1 × %2; the program takes no page image of more than %n million pixels</source>
        <translation>
            <numerusform>его размер %1 × %2; программа не использует изображения страниц больше %n млн пикселей</numerusform>
            <numerusform>его размер %1 × %2; программа не использует изображения страниц больше %n млн пикселей</numerusform>
            <numerusform>его размер %1 × %2; программа не использует изображения страниц больше %n млн пикселей</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Open a book with: Launcher &lt;book.quib&gt;</source>
        <translation>Открыть книгу: Launcher &lt;book.quib&gt;</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>This book cannot be shown. %1</source>
        <translation>Эту книгу невозможно показать. %1</translation>
    </message>
    <message>
        <source>This book has no pages.</source>
        <translation>В этой книге нет страниц.</translation>
    </message>
    <message>
        <source>This page has no picture.</source>
        <translation>На этой странице нет изображения.</translation>
    </message>
    <message>
        <source>This page&apos;s picture is unreadable.</source>
        <translation>Изображение этой страницы не читается.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Страница %1 из %2</translation>
    </message>
    <message>
        <source>This page&apos;s picture is not shown: %1</source>
        <translation>Изображение этой страницы не показывается: %1</translation>
    </message>
    <message>
        <source>This page is not shown: %1</source>
        <translation>Эта страница не показывается: %1</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>её не удаётся прочитать</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) that the page gives inline not shown</source>
        <translation>
            <numerusform>%n изображение, заданное страницей прямо в тексте, не показано</numerusform>
            <numerusform>%n изображения, заданные страницей прямо в тексте, не показаны</numerusform>
            <numerusform>%n изображений, заданных страницей прямо в тексте, не показаны</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PropertiesDock</name>
    <message>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>New Class</source>
        <translation>Новый класс</translation>
    </message>
    <message>
        <source>New Style</source>
        <translation>Новый стиль</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Deletes Current Item</source>
        <translation>Удаляет текущий элемент</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Свойство</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Properties Toolbar</source>
        <translation>Панель инструментов «Свойства»</translation>
    </message>
</context>
<context>
    <name>PropertiesTree</name>
    <message>
        <source>Classes</source>
        <translation>Классы</translation>
    </message>
    <message>
        <source>Styles</source>
        <translation>Стили</translation>
    </message>
    <message>
        <source>New Class</source>
        <translation>Новый класс</translation>
    </message>
    <message>
        <source>New Style</source>
        <translation>Новый стиль</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Comic Book</source>
        <translation>Комикс</translation>
    </message>
    <message>
        <source>Kids&apos; Book</source>
        <translation>Детская книга</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Книга</translation>
    </message>
    <message>
        <source>Page Specific CSS</source>
        <translation>CSS для страницы</translation>
    </message>
</context>
<context>
    <name>QWizard</name>
    <message>
        <source>Go Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Start Adding Pages</source>
        <translation>Добавить страницы</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel?</source>
        <translation>Вы действительно хотите отменить?</translation>
    </message>
</context>
<context>
    <name>Quib</name>
    <message>
        <source>Internal Error: %1</source>
        <translation>Внутренняя ошибка: %1</translation>
    </message>
    <message>
        <source>Error: Source Not Found in %1</source>
        <translation>Ошибка: источник не найден в %1</translation>
    </message>
    <message>
        <source>Error: Source not found!</source>
        <translation>Ошибка: источник не найден!</translation>
    </message>
</context>
<context>
    <name>QuibImporter</name>
    <message>
        <source>Opening Quib: </source>
        <translation>Открытие Quib: </translation>
    </message>
    <message>
        <source>Quib Opened: %1</source>
        <translation>Quib открыт: %1</translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>it lies outside the book folder</source>
        <translation>он находится вне папки книги</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>its stylesheet %1 lies outside the book folder</source>
        <translation>её таблица стилей %1 находится вне папки книги</translation>
    </message>
    <message>
        <source>its stylesheet %1 is not a regular file</source>
        <translation>её таблица стилей %1 не является обычным файлом</translation>
    </message>
    <message>
        <source>its stylesheet %1 is not read: %2</source>
        <translation>её таблица стилей %1 не читается: %2</translation>
    </message>
    <message>
        <source>it would take %1 as the program writes it; the program reads no file of its kind larger than %2</source>
        <translation>в том виде, в каком его записывает программа, он занял бы %1; программа не читает файлы этого типа больше %2</translation>
    </message>
    <message>
        <source>it is written in %1; the program reads a file of its kind only in UTF-8 or UTF-16</source>
        <translation>он записан в кодировке %1; программа читает файлы этого типа только в UTF-8 или UTF-16</translation>
    </message>
    <message>
        <source>its document type declares entities or attributes of its own, which the program does not read in a file of its kind</source>
        <translation>его тип документа объявляет собственные сущности или атрибуты, которые программа не читает в файлах этого типа</translation>
    </message>
    <message>
        <source>its declaration names the encoding %1, which does not read its own first bytes; the program reads no such file</source>
        <translation>его объявление называет кодировку %1, которая не читает его собственные первые байты; программа не читает такие файлы</translation>
    </message>
    <message>
        <source>it gives inline what is no picture the program reads</source>
        <translation>она задаёт прямо в тексте то, что не является изображением, которое читает программа</translation>
    </message>
    <message>
        <source>it names a stylesheet instruction (xml-stylesheet), which the program applies to no page</source>
        <translation>она называет инструкцию таблицы стилей (xml-stylesheet), которую программа не применяет ни к одной странице</translation>
    </message>
</context>
<context>
    <name>RichTextToolbar</name>
    <message>
        <source>Rich Text Toolbar</source>
        <translation>Панель инструментов «Форматированный текст»</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>Семейство шрифтов</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Полужирный</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Курсив</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Подчёркнутый</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Цвет текста</translation>
    </message>
    <message>
        <source>Insert Image</source>
        <translation>Вставить изображение</translation>
    </message>
    <message>
        <source>Line Height</source>
        <translation>Высота строки</translation>
    </message>
    <message>
        <source>Letter Spacing</source>
        <translation>Межбуквенный интервал</translation>
    </message>
    <message>
        <source>Insert Images</source>
        <translation>Вставить изображения</translation>
    </message>
    <message>
        <source>Image Files (*jpg *.jpeg *.png *.bmp)</source>
        <translation>Файлы изображений (*jpg *.jpeg *.png *.bmp)</translation>
    </message>
    <message>
        <source>The image %1 could not be copied into the book, so it was not inserted.</source>
        <translation>Не удалось скопировать изображение %1 в книгу, поэтому оно не вставлено.</translation>
    </message>
    <message>
        <source>Could not open %1: it is not a regular file.</source>
        <translation>Не удалось открыть %1: это не обычный файл.</translation>
    </message>
</context>
<context>
    <name>ScaleImageThread</name>
    <message>
        <source>Please wait. An image is still being processed.</source>
        <translation>Подождите. Изображение ещё обрабатывается.</translation>
    </message>
</context>
<context>
    <name>SearchToolBar</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Enter Keyword</source>
        <translation>Введите ключевое слово</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
</context>
<context>
    <name>ServedFile</name>
    <message>
        <source>it is a page, which the program shows inside no other page</source>
        <translation>это страница, а программа не показывает страницы внутри других страниц</translation>
    </message>
    <message numerus="yes">
        <source>it measures %1 × %2; the program shows no picture of more than %n million pixels</source>
        <translation>
            <numerusform>его размер %1 × %2; программа не показывает изображения больше %n млн пикселей</numerusform>
            <numerusform>его размер %1 × %2; программа не показывает изображения больше %n млн пикселей</numerusform>
            <numerusform>его размер %1 × %2; программа не показывает изображения больше %n млн пикселей</numerusform>
        </translation>
    </message>
    <message>
        <source>its header tells no size; the program shows no picture whose pixels it cannot count</source>
        <translation>его заголовок не указывает размер; программа не показывает изображения, пиксели которых она не может сосчитать</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Параметры программы</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Category Name</source>
        <translation>Название категории</translation>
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
        <translation>Общие</translation>
    </message>
</context>
<context>
    <name>SourceFolder</name>
    <message>
        <source>The book carries no source.</source>
        <translation>Книга не содержит исходных файлов.</translation>
    </message>
    <message>
        <source>No temporary folder could be made.</source>
        <translation>Не удалось создать временную папку.</translation>
    </message>
    <message>
        <source>The book&apos;s source cannot be read.</source>
        <translation>Не удаётся прочитать исходные файлы книги.</translation>
    </message>
    <message>
        <source>The book&apos;s source is no zip archive.</source>
        <translation>Исходные файлы книги не являются ZIP-архивом.</translation>
    </message>
    <message>
        <source>The book&apos;s source holds an unsafe entry: %1</source>
        <translation>Исходные файлы книги содержат небезопасную запись: %1</translation>
    </message>
    <message>
        <source>The book&apos;s source cannot be unpacked.</source>
        <translation>Не удаётся распаковать исходные файлы книги.</translation>
    </message>
    <message>
        <source>The book&apos;s source is damaged.</source>
        <translation>Исходные файлы книги повреждены.</translation>
    </message>
    <message>
        <source>The book&apos;s source holds %1, which unpacks to more than %2, the most the program takes of a file of its kind.</source>
        <translation>Исходные файлы книги содержат %1, который после распаковки займёт больше %2, предела программы для файла такого вида.</translation>
    </message>
    <message>
        <source>The book&apos;s source unpacks to more than %1 in all.</source>
        <translation>После распаковки исходные файлы книги займут в сумме больше %1.</translation>
    </message>
</context>
<context>
    <name>TOCDocument</name>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>it lies outside the book folder</source>
        <translation>оно находится вне папки книги</translation>
    </message>
</context>
<context>
    <name>TargetDefinitionDialog</name>
    <message>
        <source>Edit Panel View</source>
        <translation>Изменить кадр</translation>
    </message>
</context>
<context>
    <name>TextDetection</name>
    <message>
        <source>Detecting text in the tap target&apos;s area...</source>
        <translation>Распознавание текста в области касания...</translation>
    </message>
</context>
<context>
    <name>TextDetectionResults</name>
    <message>
        <source>Text Detection Result</source>
        <translation>Результат распознавания текста</translation>
    </message>
    <message>
        <source>Auto generate popup</source>
        <translation>Создать всплывающее окно автоматически</translation>
    </message>
</context>
<context>
    <name>TextRecognizer</name>
    <message>
        <source>Text could not be detected: the text recognition program (%1) was not found.</source>
        <translation>Не удалось распознать текст: программа распознавания текста (%1) не найдена.</translation>
    </message>
    <message>
        <source>Text could not be detected: no temporary folder.</source>
        <translation>Не удалось распознать текст: нет временной папки.</translation>
    </message>
    <message>
        <source>Text could not be detected: the image could not be written.</source>
        <translation>Не удалось распознать текст: не удалось записать изображение.</translation>
    </message>
    <message>
        <source>Text could not be detected: %1 did not start (%2).</source>
        <translation>Не удалось распознать текст: программа %1 не запустилась (%2).</translation>
    </message>
    <message>
        <source>Text could not be detected: %1 failed (%2).</source>
        <translation>Не удалось распознать текст: сбой программы %1 (%2).</translation>
    </message>
    <message>
        <source>exit code %1</source>
        <translation>код завершения %1</translation>
    </message>
    <message>
        <source>Text could not be detected: %1 wrote no result.</source>
        <translation>Не удалось распознать текст: программа %1 не записала результат.</translation>
    </message>
    <message>
        <source>No text was detected in the tap target&apos;s area.</source>
        <translation>В области касания текст не распознан.</translation>
    </message>
    <message>
        <source>it crashed</source>
        <translation>аварийное завершение</translation>
    </message>
    <message numerus="yes">
        <source>Text detection ran out of time: %1 did not finish within %n second(s). This does not mean that the area holds no text; try again when the computer is less busy, or with a smaller tap target.</source>
        <translation>
            <numerusform>Время распознавания текста истекло: программа %1 не завершила работу за %n секунду. Это не значит, что в области нет текста; повторите попытку, когда компьютер будет менее загружен, или уменьшите область касания.</numerusform>
            <numerusform>Время распознавания текста истекло: программа %1 не завершила работу за %n секунды. Это не значит, что в области нет текста; повторите попытку, когда компьютер будет менее загружен, или уменьшите область касания.</numerusform>
            <numerusform>Время распознавания текста истекло: программа %1 не завершила работу за %n секунд. Это не значит, что в области нет текста; повторите попытку, когда компьютер будет менее загружен, или уменьшите область касания.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TutorialPage</name>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation>Создание детской книги</translation>
    </message>
    <message>
        <source>Getting Started</source>
        <translation>Начало работы</translation>
    </message>
</context>
<context>
    <name>UnzipWrapper</name>
    <message>
        <source>Unable to locate File: </source>
        <translation>Не удаётся найти файл: </translation>
    </message>
    <message>
        <source>Unable to retrieve File Information: </source>
        <translation>Не удаётся получить сведения о файле: </translation>
    </message>
    <message>
        <source>Unable to retrieve Open File: </source>
        <translation>Не удаётся открыть файл: </translation>
    </message>
    <message>
        <source>Error closing file: </source>
        <translation>Ошибка при закрытии файла: </translation>
    </message>
    <message>
        <source>Unable to create File: </source>
        <translation>Не удаётся создать файл: </translation>
    </message>
    <message>
        <source>Unable to write File: </source>
        <translation>Не удаётся записать файл: </translation>
    </message>
    <message>
        <source>Refused to write outside the output folder: </source>
        <translation>Запись за пределы выходной папки запрещена: </translation>
    </message>
    <message>
        <source>Unsafe archive entry skipped: </source>
        <translation>Пропущен небезопасный элемент архива: </translation>
    </message>
    <message>
        <source>Unable to create directory: </source>
        <translation>Не удаётся создать папку: </translation>
    </message>
    <message>
        <source>Unable to create directory %1 under %2</source>
        <translation>Не удаётся создать папку %1 в %2</translation>
    </message>
    <message>
        <source>Extracting File %1 failed!</source>
        <translation>Не удалось извлечь файл %1!</translation>
    </message>
    <message>
        <source>File size differs from the archive&apos;s record: </source>
        <translation>Размер файла не совпадает с записью в архиве: </translation>
    </message>
    <message>
        <source>Archive entry appears more than once, only its first copy is used: </source>
        <translation>Элемент архива встречается несколько раз, используется только первая копия: </translation>
    </message>
    <message>
        <source>Unpacking stopped: %1 unpacks to more than %2 in all.</source>
        <translation>Распаковка остановлена: после распаковки %1 займёт в сумме больше %2.</translation>
    </message>
    <message>
        <source>Unpacking stopped: %1 holds %2, which unpacks to more than %3, the most the program takes of a file of its kind.</source>
        <translation>Распаковка остановлена: %1 содержит %2, который после распаковки займёт больше %3, предела программы для файла такого вида.</translation>
    </message>
    <message>
        <source>its files unpack to more than %1 in all</source>
        <translation>после распаковки его файлы займут в сумме больше %1</translation>
    </message>
    <message>
        <source>its entry %1 unpacks to more than %2, the most the program takes of a file of its kind</source>
        <translation>его элемент %1 после распаковки займёт больше %2, предела программы для файла такого вида</translation>
    </message>
</context>
<context>
    <name>ValidationResultDialog</name>
    <message>
        <source>Validation Results</source>
        <translation>Результаты проверки</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Имя файла</translation>
    </message>
</context>
<context>
    <name>Velbin::BookFactory</name>
    <message>
        <source>Cover image could not be scaled or copied!</source>
        <translation>Не удалось масштабировать или скопировать изображение обложки!</translation>
    </message>
    <message>
        <source>The book %1 cannot be opened: there is no such file.</source>
        <translation>Не удаётся открыть книгу %1: такого файла нет.</translation>
    </message>
    <message>
        <source>The book %1 cannot be opened: %2</source>
        <translation>Не удаётся открыть книгу %1: %2</translation>
    </message>
    <message>
        <source>The last save of this book was cut short before it changed any file. The book opens as it was before that save; its journal %1 was removed.</source>
        <translation>Последнее сохранение этой книги было прервано до того, как оно изменило какой-либо файл. Книга открывается в том виде, в каком была до этого сохранения; его журнал %1 удалён.</translation>
    </message>
    <message>
        <source>The save journal %1 is not one that a save of this book could have written. It was removed without changing any file.</source>
        <translation>Журнал сохранения %1 не мог быть записан при сохранении этой книги. Он удалён, ни один файл не изменён.</translation>
    </message>
    <message numerus="yes">
        <source>%n entries of the save journal named files outside the book or no file of a save; they were ignored.</source>
        <translation>
            <numerusform>%n запись журнала сохранения указывала на файл вне книги или не на файл сохранения; она пропущена.</numerusform>
            <numerusform>%n записи журнала сохранения указывали на файлы вне книги или не на файлы сохранения; они пропущены.</numerusform>
            <numerusform>%n записей журнала сохранения указывали на файлы вне книги или не на файлы сохранения; они пропущены.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n temporary file(s) left by a save that was cut short were removed.</source>
        <translation>
            <numerusform>Удалён %n временный файл, оставленный прерванным сохранением.</numerusform>
            <numerusform>Удалено %n временных файла, оставленных прерванным сохранением.</numerusform>
            <numerusform>Удалено %n временных файлов, оставленных прерванным сохранением.</numerusform>
        </translation>
    </message>
    <message>
        <source>The book %1 cannot be opened: it is not a regular file.</source>
        <translation>Не удаётся открыть книгу %1: это не обычный файл.</translation>
    </message>
    <message numerus="yes">
        <source>The last save of this book was cut short while it was putting its files in place. It has now been finished from its journal %1: %n file(s) were put in place now; files it had put in place before it was cut short: %2; files removed: %3.</source>
        <translation>
            <numerusform>Последнее сохранение этой книги было прервано, когда оно размещало свои файлы. Теперь оно завершено по журналу %1: размещено сейчас файлов: %n; размещено до прерывания: %2; удалено: %3.</numerusform>
            <numerusform>Последнее сохранение этой книги было прервано, когда оно размещало свои файлы. Теперь оно завершено по журналу %1: размещено сейчас файлов: %n; размещено до прерывания: %2; удалено: %3.</numerusform>
            <numerusform>Последнее сохранение этой книги было прервано, когда оно размещало свои файлы. Теперь оно завершено по журналу %1: размещено сейчас файлов: %n; размещено до прерывания: %2; удалено: %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>The book %1 cannot be opened: its package could not be read (%2).</source>
        <translation>Не удаётся открыть книгу %1: не удалось прочитать её пакет (%2).</translation>
    </message>
</context>
<context>
    <name>Velbin::CSSEditingData</name>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
</context>
<context>
    <name>Velbin::CSSEditingJSB</name>
    <message>
        <source>Read Only CSS File!</source>
        <translation>Файл CSS только для чтения!</translation>
    </message>
    <message>
        <source>File inaccessible or does not exist!</source>
        <translation>Файл недоступен или не существует!</translation>
    </message>
    <message>
        <source>This stylesheet lies outside the book&apos;s folder and is not shown.</source>
        <translation>Эта таблица стилей находится вне папки книги и не показывается.</translation>
    </message>
    <message>
        <source>This stylesheet is not shown: %1.</source>
        <translation>Эта таблица стилей не показана: %1.</translation>
    </message>
</context>
<context>
    <name>Velbin::ComicBook</name>
    <message>
        <source>The book&apos;s stylesheet could not be saved; the book keeps its unsaved changes</source>
        <translation>Не удалось сохранить таблицу стилей книги; несохранённые изменения книги остаются</translation>
    </message>
    <message>
        <source>The book&apos;s stylesheet was not saved, because the program would not read it again: %1</source>
        <translation>Таблица стилей книги не сохранена, потому что программа не прочитала бы её снова: %1</translation>
    </message>
</context>
<context>
    <name>Velbin::ComicPageLayout</name>
    <message>
        <source>Page %1 could not be loaded</source>
        <translation>Не удалось загрузить страницу %1</translation>
    </message>
    <message>
        <source>Page %1 could not be read</source>
        <translation>Не удалось прочитать страницу %1</translation>
    </message>
</context>
<context>
    <name>Velbin::FixedLayoutBook</name>
    <message>
        <source>Page-%1</source>
        <translation>Страница-%1</translation>
    </message>
    <message>
        <source>File Not Found: %1</source>
        <translation>Файл не найден: %1</translation>
    </message>
    <message>
        <source>WARNING: Invalid Original Resolution</source>
        <translation>ПРЕДУПРЕЖДЕНИЕ: недопустимое исходное разрешение</translation>
    </message>
    <message>
        <source>The book could not be saved completely; it keeps its unsaved changes</source>
        <translation>Не удалось полностью сохранить книгу; несохранённые изменения остаются</translation>
    </message>
    <message>
        <source>The navigation file %1 could not be read (%2). It was made again from the book&apos;s pages; save the book to replace the unreadable file.</source>
        <translation>Не удалось прочитать файл навигации %1 (%2). Он создан заново по страницам книги; сохраните книгу, чтобы заменить нечитаемый файл.</translation>
    </message>
    <message>
        <source>Page %1 could not be saved: its markup could not be had.</source>
        <translation>Не удалось сохранить страницу %1: не удалось получить её разметку.</translation>
    </message>
    <message>
        <source>The book&apos;s log %1 is a link or lies outside the book folder, so the book writes no log of its own; the program&apos;s log has everything.</source>
        <translation>Журнал книги %1 является ссылкой или находится вне папки книги, поэтому книга не ведёт собственного журнала; всё записывается в журнал программы.</translation>
    </message>
    <message>
        <source>The book&apos;s log %1 is not a regular file, so the book writes no log of its own; the program&apos;s log has everything.</source>
        <translation>Журнал книги %1 не является обычным файлом, поэтому книга не ведёт собственного журнала; всё записывается в журнал программы.</translation>
    </message>
    <message>
        <source>it lies outside the book folder</source>
        <translation>он находится вне папки книги</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>%1 was saved as its last well-formed version: your HTML edit of it is not well-formed XHTML (line %2, column %3: %4). Correct it in the HTML tab, then save again.</source>
        <translation>%1 сохранена в своей последней корректной версии: ваша правка HTML не является корректно сформированным XHTML (строка %2, столбец %3: %4). Исправьте её в режиме просмотра HTML и сохраните снова.</translation>
    </message>
    <message>
        <source>The converted page image %1 could not be read; the book was not saved.</source>
        <translation>Не удалось прочитать преобразованное изображение страницы %1; книга не сохранена.</translation>
    </message>
    <message numerus="yes">
        <source>%n entries of the book&apos;s page order name a page already listed and were left out, so that each page is listed once: %1</source>
        <translation>
            <numerusform>%n запись порядка страниц книги называет уже указанную страницу и была пропущена, чтобы каждая страница была указана один раз: %1</numerusform>
            <numerusform>%n записи порядка страниц книги называют уже указанную страницу и были пропущены, чтобы каждая страница была указана один раз: %1</numerusform>
            <numerusform>%n записей порядка страниц книги называют уже указанную страницу и были пропущены, чтобы каждая страница была указана один раз: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>the book&apos;s font stylesheet %1 is not read: %2</source>
        <translation>таблица стилей шрифтов книги %1 не читается: %2</translation>
    </message>
    <message>
        <source>with it the book&apos;s font stylesheet %1 would be larger than the program reads: %2</source>
        <translation>с ним таблица стилей шрифтов книги %1 стала бы больше, чем читает программа: %2</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>её не удалось прочитать</translation>
    </message>
    <message>
        <source>Page %1 is not shown: %2. The book keeps it as it is, in its place; it cannot be compiled until the page is mended or deleted.</source>
        <translation>Страница %1 не показана: %2. Книга сохраняет её как есть, на своём месте; книгу нельзя собрать, пока страница не исправлена или не удалена.</translation>
    </message>
    <message>
        <source>it is not a TrueType or OpenType font that the program reads</source>
        <translation>это не шрифт TrueType или OpenType, который читает программа</translation>
    </message>
    <message>
        <source>The book&apos;s stylesheet %1 is not read: %2. The book keeps it as it is, in its place, and its pages are shown without it; the book cannot be compiled until the stylesheet is mended and the book opened again.</source>
        <translation>Таблица стилей книги %1 не читается: %2. Книга сохраняет её как есть, на своём месте, и её страницы показываются без неё; книгу нельзя собрать, пока таблица стилей не исправлена и книга не открыта снова.</translation>
    </message>
    <message>
        <source>The table of contents %1 is not read: %2. The book keeps it as it is, in its place.</source>
        <translation>Оглавление %1 не читается: %2. Книга сохраняет его как есть, на своём месте.</translation>
    </message>
    <message>
        <source>The navigation file %1 was not saved: %2. No file of the book was written.</source>
        <translation>Файл навигации %1 не сохранён: %2. Ни один файл книги не записан.</translation>
    </message>
    <message>
        <source>The package %1 was not saved: %2. No file of the book was written.</source>
        <translation>Пакет %1 не сохранён: %2. Ни один файл книги не записан.</translation>
    </message>
    <message>
        <source>%1 on %2: %3</source>
        <extracomment>A picture of the book, the pages that show it by their names (&quot;Page-2, Page-5&quot;), and why the program does not read it.</extracomment>
        <translation>%1 (%2): %3</translation>
    </message>
    <message>
        <source>the book&apos;s font stylesheet %1 cannot take its rule: %2</source>
        <translation>таблица стилей шрифтов книги %1 не может принять его правило: %2</translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <extracomment>A page of the book by the name the page list shows (&quot;Page-2&quot;), its file, and why the program does not read it.</extracomment>
        <translation>%1 (%2): %3</translation>
    </message>
</context>
<context>
    <name>Velbin::Grevlin::GrevlinBuilder</name>
    <message>
        <source>The book compiler stopped unexpectedly.</source>
        <translation>Компилятор книг неожиданно остановился.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save file at the specified location. Saved to %1</source>
        <translation>Не удалось сохранить файл в указанном расположении. Файл сохранён в %1</translation>
    </message>
</context>
<context>
    <name>Velbin::ImageElement</name>
    <message>
        <source>Image cannot be read %1</source>
        <translation>Не удаётся прочитать изображение %1</translation>
    </message>
    <message>
        <source>Failed to save actual image %1</source>
        <translation>Не удалось сохранить исходное изображение %1</translation>
    </message>
    <message>
        <source>Failed to save scaled image %1</source>
        <translation>Не удалось сохранить масштабированное изображение %1</translation>
    </message>
    <message>
        <source>Failed loading %1</source>
        <translation>Не удалось загрузить %1</translation>
    </message>
    <message>
        <source>Image scaling failed</source>
        <translation>Не удалось масштабировать изображение</translation>
    </message>
    <message>
        <source>Failed to save scaled thumb image of %1</source>
        <translation>Не удалось сохранить масштабированную миниатюру %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 has more than %n million pixels and is not taken as a page image</source>
        <translation>
            <numerusform>В %1 больше %n млн пикселей, поэтому файл не используется как изображение страницы</numerusform>
            <numerusform>В %1 больше %n млн пикселей, поэтому файл не используется как изображение страницы</numerusform>
            <numerusform>В %1 больше %n млн пикселей, поэтому файл не используется как изображение страницы</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Velbin::ImageReplacement</name>
    <message>
        <source>its width and height are unknown</source>
        <translation>его ширина и высота неизвестны</translation>
    </message>
    <message>
        <source>Cannot copy the selected file to its new place; the image was not replaced.</source>
        <translation>Не удаётся скопировать выбранный файл на новое место; изображение не заменено.</translation>
    </message>
    <message>
        <source>The image was replaced, but its old thumbnail could not be removed.</source>
        <translation>Изображение заменено, но его старую миниатюру удалить не удалось.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
</context>
<context>
    <name>Velbin::ImageUtils</name>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.pdf *.tif *.tiff *.ppm)</source>
        <extracomment>Keep the patterns in brackets as they are.</extracomment>
        <translation>Изображения (*.png *.jpg *.jpeg *.pdf *.tif *.tiff *.ppm)</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.pdf)</source>
        <extracomment>Keep the patterns in brackets as they are.</extracomment>
        <translation>Изображения (*.png *.jpg *.jpeg *.bmp *.pdf)</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp)</source>
        <extracomment>Keep the patterns in brackets as they are.</extracomment>
        <translation>Изображения (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <extracomment>Keep the patterns in brackets as they are.</extracomment>
        <translation>Файлы PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>Velbin::KidsBook</name>
    <message>
        <source>%1 was not moved: its text boxes could not be read</source>
        <translation>%1: страница не перемещена, так как не удалось прочитать её текстовые поля</translation>
    </message>
    <message>
        <source>The page sides were not moved: %1.</source>
        <translation>Стороны страниц не перемещены: %1.</translation>
    </message>
    <message>
        <source>Moving the page sides stopped at %1: %2.</source>
        <translation>Перемещение сторон страниц остановлено на %1: %2.</translation>
    </message>
    <message>
        <source>No page was changed.</source>
        <translation>Ни одна страница не изменена.</translation>
    </message>
</context>
<context>
    <name>Velbin::KidsBookPage</name>
    <message>
        <source>Could not tell whether %1 is empty: %2</source>
        <translation>Не удалось определить, пуста ли страница %1: %2</translation>
    </message>
    <message>
        <source>The text boxes of %1 could not be read: %2</source>
        <translation>Не удалось прочитать текстовые поля %1: %2</translation>
    </message>
</context>
<context>
    <name>Velbin::KidsBookPageLayout</name>
    <message>
        <source>The page editor gave back no usable page body; %1 keeps its text boxes.</source>
        <translation>Редактор страниц не вернул пригодное содержимое страницы; текстовые поля %1 сохранены.</translation>
    </message>
    <message>
        <source>The page image %1 is in a format that the reading devices do not show; the page now shows %2, made from it. Save the book to keep the change.</source>
        <translation>Изображение страницы %1 имеет формат, который устройства для чтения не показывают; теперь страница показывает созданное из него %2. Сохраните книгу, чтобы не потерять изменение.</translation>
    </message>
    <message>
        <source>Page %1 could not be read</source>
        <translation>Не удалось прочитать страницу %1</translation>
    </message>
    <message>
        <source>Page %1 could not be loaded</source>
        <translation>Не удалось загрузить страницу %1</translation>
    </message>
</context>
<context>
    <name>Velbin::KidsPageScriptSession</name>
    <message>
        <source>the children&apos;s page editor is not available</source>
        <translation>редактор страниц детских книг недоступен</translation>
    </message>
    <message>
        <source>page %1 could not be opened for editing</source>
        <translation>страницу %1 не удалось открыть для редактирования</translation>
    </message>
    <message>
        <source>page %1 did not load in time</source>
        <translation>страница %1 не загрузилась вовремя</translation>
    </message>
    <message>
        <source>the page script failed (%1)</source>
        <translation>сбой скрипта страницы (%1)</translation>
    </message>
    <message>
        <source>page %1 could not be loaded</source>
        <translation>не удалось загрузить страницу %1</translation>
    </message>
    <message>
        <source>the page editor gave back no page body for %1</source>
        <translation>редактор страниц не вернул содержимое страницы %1</translation>
    </message>
</context>
<context>
    <name>Velbin::KidsSideShift</name>
    <message>
        <source>its HTML lacks the element that shows its right side&apos;s picture (one with the id &quot;%1&quot; and the class &quot;%2&quot;) and leaves no sound place to make it</source>
        <translation>в её HTML нет элемента, который показывает изображение правой стороны (с id «%1» и классом «%2»), и нет надёжного места, чтобы его создать</translation>
    </message>
    <message>
        <source>its HTML lacks the element that shows its left side&apos;s picture (one with the id &quot;%1&quot; and the class &quot;%2&quot;) and leaves no sound place to make it</source>
        <translation>в её HTML нет элемента, который показывает изображение левой стороны (с id «%1» и классом «%2»), и нет надёжного места, чтобы его создать</translation>
    </message>
    <message>
        <source>the page is not read (%1)</source>
        <translation>страница не читается (%1)</translation>
    </message>
</context>
<context>
    <name>Velbin::Layout</name>
    <message>
        <source>Image file does not exist %1</source>
        <translation>Файл изображения не существует: %1</translation>
    </message>
    <message>
        <source>Page stylesheet %1 refers to %2, which lies outside the book folder; it is left as it is</source>
        <translation>Таблица стилей страницы %1 ссылается на %2, который находится вне папки книги; ссылка оставлена без изменений</translation>
    </message>
    <message>
        <source>Stylesheet %1 is not a regular file and was not read</source>
        <translation>Таблица стилей %1 не является обычным файлом и не прочитана</translation>
    </message>
    <message>
        <source>Stylesheet %1 is too large (%2) and was not read</source>
        <translation>Таблица стилей %1 слишком велика (%2) и не прочитана</translation>
    </message>
    <message>
        <source>Image %1 is not shown: %2</source>
        <translation>Изображение %1 не показывается: %2</translation>
    </message>
</context>
<context>
    <name>Velbin::LayoutUtils</name>
    <message>
        <source>Content for thumbnail is missing</source>
        <translation>Отсутствует содержимое для миниатюры</translation>
    </message>
    <message>
        <source>Failed to get thumbnail </source>
        <translation>Не удалось получить миниатюру </translation>
    </message>
    <message>
        <source>Thumbnail Scaling failed</source>
        <translation>Не удалось масштабировать миниатюру</translation>
    </message>
</context>
<context>
    <name>Velbin::MangaPageLayout</name>
    <message>
        <source>Page %1 could not be read</source>
        <translation>Не удалось прочитать страницу %1</translation>
    </message>
</context>
<context>
    <name>Velbin::PDF::PDFImporter</name>
    <message>
        <source>PDF Image Extraction failed</source>
        <translation>Не удалось извлечь изображения из PDF</translation>
    </message>
</context>
<context>
    <name>Velbin::Page</name>
    <message>
        <source>Page %1 could not be saved</source>
        <translation>Не удалось сохранить страницу %1</translation>
    </message>
    <message>
        <source>Page stylesheet %1 could not be saved</source>
        <translation>Не удалось сохранить таблицу стилей страницы %1</translation>
    </message>
    <message>
        <source>Page %1 is not read, so it is not written: %2.</source>
        <translation>Страница %1 не читается, поэтому не записывается: %2.</translation>
    </message>
    <message>
        <source>%1 was not saved: %2. Shorten it; until then your changes stay in the book, unsaved.</source>
        <translation>%1 не сохранена: %2. Сократите её; до тех пор ваши изменения остаются в книге несохранёнными.</translation>
    </message>
    <message>
        <source>The stylesheet of %1 was not saved: %2. Shorten it; until then your changes stay in the book, unsaved.</source>
        <translation>Таблица стилей %1 не сохранена: %2. Сократите её; до тех пор ваши изменения остаются в книге несохранёнными.</translation>
    </message>
    <message>
        <source>%1 was saved as XHTML: its file held HTML, which the program reads and writes as XHTML.</source>
        <translation>%1 сохранена как XHTML: её файл содержал HTML, который программа читает и записывает как XHTML.</translation>
    </message>
    <message>
        <source>The stylesheet of %1 was not saved: %2. Until then your changes stay in the book, unsaved.</source>
        <translation>Таблица стилей %1 не сохранена: %2. До тех пор ваши изменения остаются в книге несохранёнными.</translation>
    </message>
</context>
<context>
    <name>Velbin::PageInsertion</name>
    <message>
        <source>Importing image %1 ...</source>
        <translation>Импорт изображения %1 ...</translation>
    </message>
    <message>
        <source>Processing pages...</source>
        <translation>Обработка страниц...</translation>
    </message>
    <message>
        <source>Cleaning up...</source>
        <translation>Очистка...</translation>
    </message>
    <message>
        <source>Importing Images from %1 &lt;br/&gt; Please wait, this may take a while...</source>
        <translation>Импорт изображений из %1 &lt;br/&gt; Подождите, это может занять некоторое время...</translation>
    </message>
    <message>
        <source>Error importing PDF %1</source>
        <translation>Ошибка импорта PDF %1</translation>
    </message>
    <message>
        <source>Error importing TIFF %1</source>
        <translation>Ошибка импорта TIFF %1</translation>
    </message>
    <message>
        <source>Processing page %1 of %2: %3</source>
        <translation>Обработка страницы %1 из %2: %3</translation>
    </message>
    <message>
        <source>Processing image %1 of %2</source>
        <translation>Обработка изображения %1 из %2</translation>
    </message>
    <message>
        <source>Image file does not exist %1</source>
        <translation>Файл изображения не существует: %1</translation>
    </message>
    <message>
        <source>Could not open %1: it is not a regular file.</source>
        <translation>Не удалось открыть %1: это не обычный файл.</translation>
    </message>
</context>
<context>
    <name>Velbin::PageLoader</name>
    <message>
        <source>the page is empty</source>
        <translation>страница пуста</translation>
    </message>
    <message>
        <source>the first element is not the XHTML html element</source>
        <translation>первый элемент не является элементом html XHTML</translation>
    </message>
</context>
<context>
    <name>Velbin::PageLoadsCheck</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A page of the book by the name the page list shows (&quot;Page-2&quot;), then its file.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 loads %2 in its markup: %3</source>
        <extracomment>A page, what it loads, why: the load is in the page&apos;s own markup.</extracomment>
        <translation>%1 загружает %2 в своей разметке: %3</translation>
    </message>
    <message>
        <source>%1 loads %2 in the stylesheet %3: %4</source>
        <extracomment>A page, what it loads, the stylesheet file that loads it, why.</extracomment>
        <translation>%1 загружает %2 в таблице стилей %3: %4</translation>
    </message>
    <message>
        <source>Take out of a page&apos;s markup what it loads, in the HTML tab, or delete the page in the Page Manager.</source>
        <translation>Уберите из разметки страницы то, что она загружает, в режиме просмотра HTML, или удалите страницу в менеджере страниц.</translation>
    </message>
    <message>
        <source>Take out of a stylesheet what it loads, with Edit CSS, which lists the stylesheets of the page shown (its own as Page Specific CSS), or delete the page that links it in the Page Manager.</source>
        <translation>Уберите из таблицы стилей то, что она загружает, командой «Изменить CSS», которая показывает таблицы стилей открытой страницы (её собственную как «CSS для страницы»), или удалите в менеджере страниц страницу, которая её подключает.</translation>
    </message>
    <message>
        <source>Mend a page the program does not show whole in the HTML tab, or delete it in the Page Manager.</source>
        <translation>Исправьте в режиме просмотра HTML страницу, которую программа не показывает целиком, или удалите её в менеджере страниц.</translation>
    </message>
</context>
<context>
    <name>Velbin::TIFF::TIFFImporter</name>
    <message>
        <source>TIFF Image Extraction failed</source>
        <translation>Не удалось извлечь изображения из TIFF</translation>
    </message>
</context>
<context>
    <name>Velbin::Update::UpdateManager</name>
    <message>
        <source>An update for %1 is available.</source>
        <translation>Доступно обновление для %1.</translation>
    </message>
    <message>
        <source>Do you want to install this update? You will be prompted to save your open books.</source>
        <translation>Установить это обновление? Вам будет предложено сохранить открытые книги.</translation>
    </message>
    <message>
        <source>The installer of the update could not be started: %1</source>
        <translation>Не удалось запустить установщик обновления: %1</translation>
    </message>
    <message>
        <source>You can start it yourself once %1 has closed.</source>
        <translation>Вы можете запустить его сами после закрытия %1.</translation>
    </message>
</context>
<context>
    <name>Velbin::Validator::FixedLayoutBookValidator</name>
    <message>
        <source>Corresponding Facing or Double Page not found. Reverting [ %1 ] to single page.</source>
        <translation>Соответствующая парная страница или разворот не найдены. [ %1 ] возвращается к одиночной странице.</translation>
    </message>
</context>
<context>
    <name>Velbin::VelbinPreviewer::VelbinPreviewerHelper</name>
    <message>
        <source>Cannot find Velbin Previewer on your computer. If you need to install it, please visit &lt;a href=&quot;%1&quot;&gt;%1 &lt;/a&gt;.&lt;br /&gt; If Velbin Previewer is installed, please specify its location using the Preferences command, and then try again.</source>
        <translation>Не удаётся найти Velbin Previewer на этом компьютере. Если его нужно установить, перейдите по адресу &lt;a href=&quot;%1&quot;&gt;%1 &lt;/a&gt;.&lt;br /&gt; Если Velbin Previewer установлен, укажите его расположение с помощью команды «Параметры программы» и повторите попытку.</translation>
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
        <translation>Открыть существующую книгу...</translation>
    </message>
    <message>
        <source>Create a New Kids&apos; Book...</source>
        <translation>Создать детскую книгу...</translation>
    </message>
    <message>
        <source>Picture books, page by page</source>
        <translation>Книжки с картинками — страница за страницей</translation>
    </message>
</context>
<context>
    <name>ZoomToolbar</name>
    <message>
        <source>Zoom</source>
        <translation>Масштаб</translation>
    </message>
</context>
</TS>
