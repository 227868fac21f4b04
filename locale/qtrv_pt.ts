<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Storiola</source>
        <translation>Sobre o Storiola</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versão:</translation>
    </message>
    <message>
        <source>From revision:</source>
        <translation>Revisão:</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Versão: </translation>
    </message>
    <message>
        <source>From revision: </source>
        <translation>Revisão: </translation>
    </message>
</context>
<context>
    <name>AddPageDialog</name>
    <message>
        <source>Add Pages</source>
        <translation>Adicionar páginas</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>Adicionar página</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note:&lt;/b&gt; When you add a page, all the following pages will be reordered. You cannot undo this action.</source>
        <translation>&lt;b&gt;Nota:&lt;/b&gt; ao adicionar uma página, todas as páginas seguintes serão reordenadas. Esta ação não pode ser desfeita.</translation>
    </message>
    <message>
        <source>Before Page</source>
        <translation>Antes da página</translation>
    </message>
    <message>
        <source>After Page</source>
        <translation>Depois da página</translation>
    </message>
    <message>
        <source>Between the Two Sides of Page</source>
        <translation>Entre os dois lados da página</translation>
    </message>
    <message>
        <source>At Beginning of Book</source>
        <translation>No início do livro</translation>
    </message>
    <message>
        <source>At End of Book</source>
        <translation>No final do livro</translation>
    </message>
    <message>
        <source>Add a Blank Page</source>
        <translation>Adicionar uma página em branco</translation>
    </message>
</context>
<context>
    <name>BookController</name>
    <message>
        <source>The book could not be saved to %1.</source>
        <translation>Não foi possível salvar o livro em %1.</translation>
    </message>
    <message>
        <source>Your book could not be saved. Please check that its folder %1 can be written to, then save again.</source>
        <translation>Não foi possível salvar o livro. Verifique se é possível gravar na pasta %1 e salve novamente.</translation>
    </message>
    <message>
        <source>Your book has unsaved changes.</source>
        <translation>O livro tem alterações não salvas.</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Deseja salvar as alterações?</translation>
    </message>
    <message>
        <source>The new book could not be created in %1.</source>
        <translation>Não foi possível criar o novo livro em %1.</translation>
    </message>
    <message>
        <source>Open Book</source>
        <translation>Abrir livro</translation>
    </message>
    <message>
        <source>OPF Files (*.opf);;QUIB Files (*.quib)</source>
        <translation>Arquivos OPF (*.opf);;Arquivos QUIB (*.quib)</translation>
    </message>
    <message>
        <source>If you have saved changes to your book on this computer, please open the OPF file.</source>
        <translation>Se houver alterações do livro salvas neste computador, abra o arquivo OPF.</translation>
    </message>
    <message>
        <source>Save As..</source>
        <translation>Salvar como...</translation>
    </message>
    <message>
        <source>Opening %1...</source>
        <translation>Abrindo %1...</translation>
    </message>
    <message>
        <source>A character you typed in the path is not supported. Please avoid punctuation and other special characters.</source>
        <translation>Um caractere digitado no caminho não é compatível. Evite pontuação e outros caracteres especiais.</translation>
    </message>
    <message>
        <source>Unable to open this book</source>
        <translation>Não é possível abrir este livro</translation>
    </message>
    <message>
        <source>Unable to open this book. It was not created with %1.</source>
        <translation>Não é possível abrir este livro. Ele não foi criado com %1.</translation>
    </message>
    <message>
        <source>Your book has exceeded the maximum book size of 650MB.</source>
        <translation>O livro excedeu o tamanho máximo de 650 MB.</translation>
    </message>
    <message>
        <source>Please remove pages or decrease image sizes to continue building your book.</source>
        <translation>Remova páginas ou reduza o tamanho das imagens para continuar a gerar o livro.</translation>
    </message>
    <message>
        <source>Your computer is running low on memory.</source>
        <translation>O computador está com pouca memória.</translation>
    </message>
    <message>
        <source>Please close other applications or increase system memory.</source>
        <translation>Feche outros programas ou aumente a memória do sistema.</translation>
    </message>
    <message>
        <source>Save for Publishing</source>
        <translation>Salvar para publicação</translation>
    </message>
    <message>
        <source>Ebooks (*.quib)</source>
        <translation>E-books (*.quib)</translation>
    </message>
    <message>
        <source>The book was not built, because it could not be saved.</source>
        <translation>O livro não foi gerado porque não foi possível salvá-lo.</translation>
    </message>
    <message>
        <source>Please Wait. Building your book.</source>
        <translation>Aguarde. Geração do livro em curso.</translation>
    </message>
    <message>
        <source>The book compiler could not be started; the console says why.</source>
        <translation>Não foi possível iniciar o compilador de livros; o console mostra o motivo.</translation>
    </message>
    <message>
        <source>the book compiler reported a failure.</source>
        <translation>o compilador de livros relatou uma falha.</translation>
    </message>
    <message>
        <source>the compiled book %1 is missing.</source>
        <translation>o livro compilado %1 não foi encontrado.</translation>
    </message>
    <message>
        <source>the compiled book %1 is older than the build.</source>
        <translation>o livro compilado %1 é mais antigo que a geração.</translation>
    </message>
    <message>
        <source>it could not be saved at %1.</source>
        <translation>não foi possível salvá-lo em %1.</translation>
    </message>
    <message>
        <source>The book was not built: %1</source>
        <translation>O livro não foi gerado: %1</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>Validação</translation>
    </message>
    <message>
        <source>Validating Book ...</source>
        <translation>Validando o livro ...</translation>
    </message>
    <message>
        <source>&lt;br/&gt;Publish to Velbin:&lt;br/&gt;</source>
        <translation>&lt;br/&gt;Publicar na Velbin:&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;div align=&quot;justify&quot;&gt;&lt;p&gt;Your book is ready for JXN, the Velbin self-publishing service at &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;. Publishing it takes three steps:&lt;/p&gt;</source>
        <translation>&lt;div align=&quot;justify&quot;&gt;&lt;p&gt;O livro está pronto para o JXN, o serviço de autopublicação da Velbin, em &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;. A publicação tem três etapas:&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;1. Sign in to JXN with your Marvok account, or create one.&lt;/p&gt;</source>
        <translation>&lt;p&gt;1. Entre no JXN com a sua conta Marvok ou crie uma.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;2. Add a new title: enter your book&apos;s details, upload the book and its cover, choose the territories where it is sold, and publish it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;2. Adicione um novo título: insira os dados do livro, envie o livro e a capa, escolha os territórios onde ele será vendido e publique-o.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;3. Reach readers with the Velbin marketing tools, and see the programmes for royalties, lending and promotions.&lt;/p&gt;</source>
        <translation>&lt;p&gt;3. Alcance leitores com as ferramentas de marketing da Velbin e conheça os programas de royalties, empréstimo e promoções.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Publishers who already work with Velbin send their books through the vendor portal at &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;.&lt;/p&gt;&lt;/div&gt;</source>
        <translation>&lt;p&gt;As editoras que já trabalham com a Velbin enviam os seus livros pelo portal de fornecedores em &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;.&lt;/p&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>Insufficient Memory for Build &amp; Preview</source>
        <translation>Memória insuficiente para gerar e visualizar</translation>
    </message>
    <message>
        <source>Your book could not be saved: %1

Your changes are kept; save again once this is put right.</source>
        <translation>Não foi possível salvar o livro: %1

Suas alterações foram mantidas; salve novamente quando isso for resolvido.</translation>
    </message>
    <message>
        <source>Your HTML edit of %1 is not well-formed XHTML and was not saved.</source>
        <translation>Sua edição do HTML de %1 não é um XHTML bem formado e não foi salva.</translation>
    </message>
    <message>
        <source>Your HTML edits of %1 are not well-formed XHTML and were not saved.</source>
        <translation>Suas edições do HTML de %1 não são XHTML bem formado e não foram salvas.</translation>
    </message>
    <message>
        <source>The page was saved as its last well-formed version. Go back to correct your edit in the HTML tab, or drop it and continue.</source>
        <translation>A página foi salva em sua última versão bem formada. Volte para corrigir sua edição na visualização HTML ou descarte-a e continue.</translation>
    </message>
    <message>
        <source>The pages were saved as their last well-formed versions. Go back to correct your edits in the HTML tab, or drop them and continue.</source>
        <translation>As páginas foram salvas em suas últimas versões bem formadas. Volte para corrigir suas edições na visualização HTML ou descarte-as e continue.</translation>
    </message>
    <message>
        <source>Back to Editing</source>
        <translation>Voltar à edição</translation>
    </message>
    <message>
        <source>Drop and Continue</source>
        <translation>Descartar e continuar</translation>
    </message>
    <message>
        <source>The book was not built, because the program does not read these files of it, and the book compiler would not pack them.</source>
        <translation>O livro não foi gerado porque o programa não lê estes arquivos do livro, e o compilador de livros não os empacotaria.</translation>
    </message>
    <message>
        <source>Pages:
%1
Delete such a page in the Page Manager, or mend its file and open the book again.</source>
        <translation>Páginas:
%1
Exclua essa página no gerenciador de páginas ou corrija o arquivo dela e abra o livro novamente.</translation>
    </message>
    <message>
        <source>Stylesheets:
%1
Mend such a stylesheet outside the program (a regular file in the book folder, no larger than %2), then open the book again.</source>
        <translation>Folhas de estilo:
%1
Corrija essa folha de estilo fora do programa (um arquivo comum na pasta do livro, com no máximo %2) e abra o livro novamente.</translation>
    </message>
    <message>
        <source>Pictures:
%1
Delete the page that shows such a picture in the Page Manager, or mend the picture&apos;s file and open the book again.</source>
        <translation>Imagens:
%1
Exclua a página que mostra essa imagem no gerenciador de páginas ou corrija o arquivo da imagem e abra o livro novamente.</translation>
    </message>
    <message>
        <source>The book was not built, because the program does not show these pages whole, and the book compiler would not pack them.</source>
        <translation>O livro não foi gerado porque o programa não mostra estas páginas por inteiro, e o compilador de livros não as empacotaria.</translation>
    </message>
    <message>
        <source>Table of contents</source>
        <translation>Sumário</translation>
    </message>
</context>
<context>
    <name>BookFolderRules</name>
    <message>
        <source>Unknown error while setting folder path: %1</source>
        <translation>Erro desconhecido ao definir o caminho da pasta: %1</translation>
    </message>
    <message>
        <source>Permissions denied to access %1</source>
        <translation>Acesso a %1 negado</translation>
    </message>
    <message>
        <source>A character you typed in the path is not supported. Please avoid punctuation and other special characters.</source>
        <translation>Um caractere digitado no caminho não é compatível. Evite pontuação e outros caracteres especiais.</translation>
    </message>
    <message>
        <source>%1 should exist</source>
        <translation>%1 deve existir</translation>
    </message>
    <message>
        <source>New Book</source>
        <translation>Novo livro</translation>
    </message>
</context>
<context>
    <name>BookManagerDock</name>
    <message>
        <source>Page Manager</source>
        <translation>Gerenciador de páginas</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Book Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Page Settings</source>
        <translation>Configurações da página</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Livro</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Visualização em lista</translation>
    </message>
    <message>
        <source>Icon View</source>
        <translation>Visualização em ícones</translation>
    </message>
    <message>
        <source>Add Pages</source>
        <translation>Adicionar páginas</translation>
    </message>
    <message>
        <source>Add Custom Pages</source>
        <translation>Adicionar páginas personalizadas</translation>
    </message>
    <message>
        <source>Add Blank Page...</source>
        <translation>Adicionar página em branco...</translation>
    </message>
    <message>
        <source>Add Blank Page</source>
        <translation>Adicionar página em branco</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>Metadados</translation>
    </message>
    <message>
        <source>Metadata Settings</source>
        <translation>Configurações de metadados</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>Configurações de detecção de quadros</translation>
    </message>
    <message>
        <source>Double Page Spread</source>
        <translation>Página dupla</translation>
    </message>
    <message>
        <source>Set Double Page Spread</source>
        <translation>Definir como página dupla</translation>
    </message>
    <message>
        <source>Facing Pages</source>
        <translation>Páginas lado a lado</translation>
    </message>
    <message>
        <source>Set Facing Pages</source>
        <translation>Definir como páginas lado a lado</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Set All Double Page Spread</source>
        <translation>Definir tudo como página dupla</translation>
    </message>
    <message>
        <source>Set All Facing Pages</source>
        <translation>Definir tudo como páginas lado a lado</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Redefinir tudo</translation>
    </message>
    <message>
        <source>You can create Double Page Spreads or Facing Pages by clicking the Page Settings button.</source>
        <translation>É possível criar páginas duplas ou páginas lado a lado com o botão “Configurações da página”.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;b&gt;You have successfully imported your pages&lt;/b&gt;&lt;br&gt;&lt;br&gt;</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;b&gt;As páginas foram importadas com sucesso&lt;/b&gt;&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>To enhance your book with text pop-ups, use the &lt;b&gt;Add Pop-Up&lt;/b&gt; and &lt;b&gt;Add Text&lt;/b&gt; buttons in the Text Toolbar.</source>
        <translation>Para enriquecer o livro com pop-ups de texto, use os botões &lt;b&gt;Adicionar pop-up&lt;/b&gt; e &lt;b&gt;Adicionar texto&lt;/b&gt; da barra de ferramentas Texto.</translation>
    </message>
    <message>
        <source>You can now create Velbin Panel Views. To add a panel view, right click anywhere on an image and choose &quot;New Velbin Panel.&quot;</source>
        <translation>Agora é possível criar visualizações de quadro Velbin. Para adicionar uma visualização de quadro, clique com o botão direito em qualquer ponto de uma imagem e escolha “Novo quadro Velbin”.</translation>
    </message>
    <message>
        <source>
One or more images were skipped because they could be corrupt:

%1</source>
        <translation>
Uma ou mais imagens foram ignoradas porque podem estar corrompidas:

%1</translation>
    </message>
    <message>
        <source>
One or more images were skipped because they are smaller than %1x%2: 

%3</source>
        <translation>
Uma ou mais imagens foram ignoradas porque são menores que %1x%2: 

%3</translation>
    </message>
    <message>
        <source>Adding Pages ...</source>
        <translation>Adicionando páginas ...</translation>
    </message>
    <message>
        <source>Cover image could not be copied!</source>
        <translation>Não foi possível copiar a imagem da capa!</translation>
    </message>
    <message>
        <source>Delete Page and Save</source>
        <translation>Excluir página e salvar</translation>
    </message>
    <message>
        <source>Deleting the selection and updating the book...</source>
        <translation>Excluindo a seleção e atualizando o livro...</translation>
    </message>
    <message>
        <source>Adding Blank Page...</source>
        <translation>Adicionando página em branco...</translation>
    </message>
    <message>
        <source>The table of contents %1 could not be copied into the book. The book keeps its previous table of contents.</source>
        <translation>Não foi possível copiar o sumário %1 para o livro. O livro mantém o sumário anterior.</translation>
    </message>
    <message>
        <source>The import was cancelled. No pages were added.</source>
        <translation>A importação foi cancelada. Nenhuma página foi adicionada.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected pages?</source>
        <translation>Tem certeza de que deseja excluir as páginas selecionadas?</translation>
    </message>
    <message numerus="yes">
        <source>
One or more images were skipped because they have more than %n million pixels:

%1</source>
        <translation>
            <numerusform>
Uma ou mais imagens foram ignoradas porque têm mais de %n milhão de pixels:

%1</numerusform>
            <numerusform>
Uma ou mais imagens foram ignoradas porque têm mais de %n milhões de pixels:

%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The import was cancelled. %n page(s) of %1 were added.</source>
        <translation>
            <numerusform>A importação foi cancelada. Foi adicionada %n página de %1.</numerusform>
            <numerusform>A importação foi cancelada. Foram adicionadas %n páginas de %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Image %1 was skipped: %2</source>
        <translation>A imagem %1 foi ignorada: %2</translation>
    </message>
    <message>
        <source>Nothing was added: the pages after that place would move their sides through %1, which is not read (%2). Add the pages at the end of the book, or delete %1 first.</source>
        <translation>Nada foi adicionado: as páginas depois desse ponto moveriam seus lados através de %1, que não é lida (%2). Adicione as páginas no final do livro ou exclua %1 primeiro.</translation>
    </message>
    <message>
        <source>Nothing was added: the right side of %1 would move behind the new pages, but %1 is not read (%2). Add the pages elsewhere, or delete %1 first.</source>
        <translation>Nada foi adicionado: o lado direito de %1 iria para depois das novas páginas, mas %1 não é lida (%2). Adicione as páginas em outro lugar ou exclua %1 primeiro.</translation>
    </message>
    <message>
        <source>Nothing was added: an odd number of sides added there would move the sides of the pages after that place through %1, which is not read (%2), and how many sides these files give is known only once they are read. Add the pages at the end of the book, or delete %1 first.</source>
        <translation>Nada foi adicionado: um número ímpar de lados adicionados ali moveria os lados das páginas depois desse ponto através de %1, que não é lida (%2), e quantos lados esses arquivos dão só se sabe depois de lê-los. Adicione as páginas no final do livro ou exclua %1 primeiro.</translation>
    </message>
</context>
<context>
    <name>BookMetadataDialog</name>
    <message>
        <source>Changing the mode may degrade the images. Do you want to continue?</source>
        <translation>Alterar o modo pode degradar as imagens. Deseja continuar?</translation>
    </message>
    <message>
        <source>Metadata &amp; Settings</source>
        <translation>Metadados e configurações</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>Quadros</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>Metadados</translation>
    </message>
</context>
<context>
    <name>BookTextField</name>
    <message numerus="yes">
        <source>Too long to edit here (%n character(s)): the book keeps this text as it is.</source>
        <translation>
            <numerusform>Longo demais para editar aqui (%n caractere): o livro mantém este texto como está.</numerusform>
            <numerusform>Longo demais para editar aqui (%n caracteres): o livro mantém este texto como está.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BusyRunner</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CSSEditingDialog</name>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Edit CSS</source>
        <translation>Editar CSS</translation>
    </message>
    <message>
        <source>These stylesheets could not be saved:
%1

Your edits are kept in this dialog.</source>
        <translation>Não foi possível salvar estas folhas de estilo:
%1

As alterações são mantidas nesta caixa de diálogo.</translation>
    </message>
    <message>
        <source>%1 (outside the book)</source>
        <translation>%1 (fora do livro)</translation>
    </message>
    <message>
        <source>These stylesheets are not saved:
%1

Your edits are kept in this dialog.</source>
        <translation>Estas folhas de estilo não são salvas:
%1

As alterações são mantidas nesta caixa de diálogo.</translation>
    </message>
</context>
<context>
    <name>ChooseCoverPage</name>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation>Criar um novo livro infantil</translation>
    </message>
    <message>
        <source>Add Your Cover and Pages</source>
        <translation>Capa e páginas</translation>
    </message>
    <message>
        <source>It&apos;s time to add your cover and pages. Select one of the following options:</source>
        <translation>É hora de adicionar a capa e as páginas. Selecione uma das opções a seguir:</translation>
    </message>
    <message>
        <source>Import your entire book, including the cover, from a PDF.</source>
        <translation>Importar o livro inteiro, incluindo a capa, de um PDF.</translation>
    </message>
    <message>
        <source>The first page of the PDF will be your book cover.</source>
        <translation>A primeira página do PDF será a capa do livro.</translation>
    </message>
    <message>
        <source>Import your cover from a separate image file.</source>
        <translation>Importar a capa de um arquivo de imagem separado.</translation>
    </message>
    <message>
        <source> Once this is done, you can start adding pages.</source>
        <translation> Depois disso, será possível começar a adicionar páginas.</translation>
    </message>
    <message>
        <source>Choose Your Cover Image...</source>
        <translation>Escolher imagem da capa...</translation>
    </message>
    <message>
        <source>Replace Your Cover Image...</source>
        <translation>Substituir imagem da capa...</translation>
    </message>
    <message>
        <source>Create Book from PDF...</source>
        <translation>Criar livro a partir de PDF...</translation>
    </message>
    <message>
        <source>Choose Your Cover image...</source>
        <translation>Escolher imagem da capa...</translation>
    </message>
    <message>
        <source>Could not read image - selected image file might be corrupt. Cover image is not updated. </source>
        <translation>Não foi possível ler a imagem; o arquivo de imagem selecionado pode estar corrompido. A imagem da capa não foi atualizada. </translation>
    </message>
    <message>
        <source>Cover: %1</source>
        <translation>Capa: %1</translation>
    </message>
    <message>
        <source>Replace Cover Image...</source>
        <translation>Substituir imagem da capa...</translation>
    </message>
    <message>
        <source>Importing Images from %1 &lt;br/&gt; Please wait, this may take a while...</source>
        <translation>Importando imagens de %1 &lt;br/&gt; Aguarde, isto pode demorar um pouco...</translation>
    </message>
    <message>
        <source>Cannot create your book because the selected PDF has only one page. Click OK if you want to use the PDF page as your book cover. Click Cancel if you want to choose another PDF to use for your book.</source>
        <translation>Não é possível criar o livro porque o PDF selecionado tem apenas uma página. Clique em OK para usar a página do PDF como capa do livro. Clique em Cancelar para escolher outro PDF para o livro.</translation>
    </message>
    <message>
        <source>The PDF you selected cannot be imported and may be damaged. Please select a different PDF.</source>
        <translation>O PDF selecionado não pode ser importado e pode estar corrompido. Selecione outro PDF.</translation>
    </message>
    <message>
        <source>&lt;table cellspacing=2&gt;&lt;tr&gt;&lt;td&gt;&lt;img src = &apos;:/icon/icons/checkmark icon v3.png&apos; width=12 height=12&gt;&lt;/td&gt;&lt;td&gt;&lt;div&gt;You can now start adding pages to your book. Pages can come from image files or from a PDF file. &lt;br/&gt;&lt;br/&gt;&lt;b&gt;TIP&lt;/b&gt;: If you select multiple images, they will be added in alphabetical order by filename. For best results, number your images sequentially (image 01, image 02, etc.).&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;table cellspacing=2&gt;&lt;tr&gt;&lt;td&gt;&lt;img src = &apos;:/icon/icons/checkmark icon v3.png&apos; width=12 height=12&gt;&lt;/td&gt;&lt;td&gt;&lt;div&gt;Agora é possível começar a adicionar páginas ao livro. As páginas podem vir de arquivos de imagem ou de um arquivo PDF. &lt;br/&gt;&lt;br/&gt;&lt;b&gt;DICA&lt;/b&gt;: se várias imagens forem selecionadas, elas serão adicionadas em ordem alfabética pelo nome do arquivo. Para obter os melhores resultados, numere as imagens em sequência (imagem 01, imagem 02 etc.).&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Could not open %1: it is not a regular file.</source>
        <translation>Não foi possível abrir %1: não é um arquivo comum.</translation>
    </message>
    <message>
        <source>Image %1 was not taken as the cover: %2</source>
        <translation>A imagem %1 não foi usada como imagem da capa: %2</translation>
    </message>
</context>
<context>
    <name>ComicDesignView</name>
    <message>
        <source>Frame</source>
        <translation>Moldura</translation>
    </message>
    <message>
        <source>Detect Panels</source>
        <translation>Detectar quadros</translation>
    </message>
    <message>
        <source>Auto Detect Panels</source>
        <translation>Detectar quadros automaticamente</translation>
    </message>
    <message>
        <source>Next Panel</source>
        <translation>Quadro seguinte</translation>
    </message>
    <message>
        <source>PreviousPane</source>
        <translation>Quadro anterior</translation>
    </message>
    <message>
        <source>Previous Panel</source>
        <translation>Quadro anterior</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>Configurações de detecção de quadros</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>SortPane</source>
        <translation>Ordenar quadros</translation>
    </message>
    <message>
        <source>Sort Panels</source>
        <translation>Ordenar quadros</translation>
    </message>
    <message>
        <source>Drag Tap Target</source>
        <translation>Arrastar área de toque</translation>
    </message>
    <message>
        <source>Panel View Auto Adjust</source>
        <translation>Ajuste automático da visualização de quadro</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriedades</translation>
    </message>
    <message>
        <source>Show/Hide Properties</source>
        <translation>Mostrar/ocultar propriedades</translation>
    </message>
    <message>
        <source>Edit Panel</source>
        <translation>Editar quadro</translation>
    </message>
    <message>
        <source>Set Magnification Factor</source>
        <translation>Definir fator de ampliação</translation>
    </message>
    <message>
        <source>Show Panel</source>
        <translation>Mostrar quadro</translation>
    </message>
    <message>
        <source>Edit CSS</source>
        <translation>Editar CSS</translation>
    </message>
    <message>
        <source>This page was not created using %1, so detecting panels will cause some information to be lost. Your image will be preserved.</source>
        <translation>Esta página não foi criada com %1, portanto a detecção de quadros causará a perda de algumas informações. A imagem será preservada.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Deseja continuar?</translation>
    </message>
    <message>
        <source>Panel detection has already been done on this page.</source>
        <translation>A detecção de quadros já foi feita nesta página.</translation>
    </message>
    <message>
        <source>Do you want discard all these?</source>
        <translation>Deseja descartar todos estes quadros?</translation>
    </message>
    <message>
        <source>Comic Toolbar</source>
        <translation>Barra de ferramentas de quadrinhos</translation>
    </message>
    <message>
        <source>Detecting Panels...</source>
        <translation>Detectando quadros...</translation>
    </message>
    <message>
        <source>Panels could not be detected: the page image could not be read.</source>
        <translation>Não foi possível detectar os quadros: a imagem da página não pôde ser lida.</translation>
    </message>
    <message>
        <source>No panels were found on this page.</source>
        <translation>Nenhum quadro foi encontrado nesta página.</translation>
    </message>
</context>
<context>
    <name>ComicImporterDialog</name>
    <message>
        <source>Import Comic</source>
        <translation>Importar história em quadrinhos</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>New Page</source>
        <translation>Nova página</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>Excluir página</translation>
    </message>
</context>
<context>
    <name>ConfirmationDialog</name>
    <message>
        <source>Learn More</source>
        <translation>Saiba mais</translation>
    </message>
</context>
<context>
    <name>ConsoleDock</name>
    <message>
        <source>Console</source>
        <translation>Console</translation>
    </message>
</context>
<context>
    <name>ContentGate</name>
    <message>
        <source>it holds markup that is no page (a drawing, a feed, a transform or the like), which no page of a book is given</source>
        <translation>contém uma marcação que não é uma página (um desenho, um feed, uma transformação ou algo parecido), que não é entregue a nenhuma página de um livro</translation>
    </message>
    <message>
        <source>it is neither a picture, a font nor a stylesheet that the program reads</source>
        <translation>não é uma imagem, uma fonte nem uma folha de estilo que o programa leia</translation>
    </message>
    <message>
        <source>written in %1, it would not read back as the same text</source>
        <translation>escrita em %1, ela não seria lida de volta como o mesmo texto</translation>
    </message>
    <message>
        <source>the encoding it is written in, %1, cannot hold %2: write them as CSS escapes (such as %3) or leave them out</source>
        <translation>a codificação em que ela é escrita, %1, não comporta %2: escreva-os como sequências de escape CSS (como %3) ou remova-os</translation>
    </message>
    <message>
        <source>it holds a picture or a font, not the text of a stylesheet</source>
        <translation>ela contém uma imagem ou uma fonte, não o texto de uma folha de estilo</translation>
    </message>
    <message>
        <source>it holds a character zero, which is no text</source>
        <translation>ela contém um caractere zero, que não é texto</translation>
    </message>
    <message>
        <source>some of its bytes are no text in %1, the encoding it is read in, and a save would change them</source>
        <translation>alguns de seus bytes não são texto em %1, a codificação em que ela é lida, e salvar os alteraria</translation>
    </message>
</context>
<context>
    <name>DeleteConfirmationBox</name>
    <message>
        <source>Delete Confirmation</source>
        <translation>Confirmar exclusão</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note&lt;/b&gt;: Your file will be saved after deleting the page and you cannot undo the action.</source>
        <translation>&lt;b&gt;Nota&lt;/b&gt;: o arquivo será salvo após a exclusão da página e a ação não poderá ser desfeita.</translation>
    </message>
    <message>
        <source>Delete File Permanently</source>
        <translation>Excluir arquivo permanentemente</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected page?</source>
        <translation>Tem certeza de que deseja excluir a página selecionada?</translation>
    </message>
</context>
<context>
    <name>DeletePageDialog</name>
    <message>
        <source>Delete Page</source>
        <translation>Excluir página</translation>
    </message>
    <message>
        <source>The selected page is a facing-page spread, with two page images placed side-by-side. Do you want to delete both sides of the spread or just one side?</source>
        <translation>A página selecionada é formada por páginas lado a lado, com duas imagens de página. Deseja excluir os dois lados ou apenas um?</translation>
    </message>
    <message>
        <source>Both Sides</source>
        <translation>Os dois lados</translation>
    </message>
    <message>
        <source>The Left Side Only</source>
        <translation>Apenas o lado esquerdo</translation>
    </message>
    <message>
        <source>The Right Side Only</source>
        <translation>Apenas o lado direito</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note&lt;/b&gt;:  Your file will be saved after deleting the page and you cannot undo the action.</source>
        <translation>&lt;b&gt;Nota&lt;/b&gt;:  o arquivo será salvo após a exclusão da página e a ação não poderá ser desfeita.</translation>
    </message>
    <message>
        <source>Delete Page and Save</source>
        <translation>Excluir página e salvar</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note&lt;/b&gt;:  When you delete one side of a facing-page spread, all the following pages will be reordered. You cannot undo this action. You will need to re-import the page if you want to recover it.</source>
        <translation>&lt;b&gt;Nota&lt;/b&gt;:  ao excluir um lado de páginas lado a lado, todas as páginas seguintes serão reordenadas. Esta ação não pode ser desfeita. Para recuperar a página, será necessário importá-la novamente.</translation>
    </message>
</context>
<context>
    <name>DesignView</name>
    <message>
        <source>This page cannot be shown: its markup could not be read as XHTML.</source>
        <translation>Esta página não pode ser exibida: sua marcação não pôde ser lida como XHTML.</translation>
    </message>
    <message>
        <source>The page %1 cannot be shown: its markup could not be read as XHTML.</source>
        <translation>A página %1 não pode ser exibida: sua marcação não pôde ser lida como XHTML.</translation>
    </message>
    <message>
        <source>The page %1 cannot be shown as it is: its HTML is not well-formed XHTML (line %2, column %3: %4). Correct it in the HTML tab; until then the page keeps its last well-formed version.</source>
        <translation>A página %1 não pode ser exibida como está: seu HTML não é um XHTML bem formado (linha %2, coluna %3: %4). Corrija-o na visualização HTML; até lá, a página mantém sua última versão bem formada.</translation>
    </message>
    <message>
        <source>The page %1 is not shown: %2. The book keeps it as it is, in its place; delete it in the Page Manager, or mend its file and open the book again.</source>
        <translation>A página %1 não é exibida: %2. O livro a mantém como está, no seu lugar; exclua-a no gerenciador de páginas ou corrija seu arquivo e abra o livro novamente.</translation>
    </message>
    <message>
        <source>The page %1 is not shown, so its stylesheets are not edited: %2.</source>
        <translation>A página %1 não é exibida, por isso suas folhas de estilo não são editadas: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 gives %n picture(s) inline, in its markup; the program does not show a picture given so, and shows its sign for a picture not shown in its place.</source>
        <translation>
            <numerusform>%1 fornece %n imagem embutida, em sua marcação; o programa não mostra uma imagem fornecida assim e mostra em seu lugar o sinal de imagem não mostrada.</numerusform>
            <numerusform>%1 fornece %n imagens embutidas, em sua marcação; o programa não mostra uma imagem fornecida assim e mostra em seu lugar o sinal de imagem não mostrada.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DesktopUtils</name>
    <message>
        <source>The file %1 could not be found.</source>
        <translation>O arquivo %1 não foi encontrado.</translation>
    </message>
    <message>
        <source>No program on this computer could open the file %1.</source>
        <translation>Nenhum programa deste computador conseguiu abrir o arquivo %1.</translation>
    </message>
    <message>
        <source>You can open it yourself with a program of your choice.</source>
        <translation>Você pode abri-lo em um programa de sua escolha.</translation>
    </message>
    <message>
        <source>No program on this computer could open %1.</source>
        <translation>Nenhum programa deste computador conseguiu abrir %1.</translation>
    </message>
    <message>
        <source>You can open the address yourself in a program of your choice.</source>
        <translation>Você pode abrir o endereço em um programa de sua escolha.</translation>
    </message>
</context>
<context>
    <name>DontShowAgainDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Caixa de diálogo</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Não mostrar novamente</translation>
    </message>
</context>
<context>
    <name>EPub</name>
    <message>
        <source>OPF file NOT found in %1</source>
        <translation>Arquivo OPF NÃO encontrado em %1</translation>
    </message>
    <message>
        <source>Unable to open container.xml</source>
        <translation>Não é possível abrir container.xml</translation>
    </message>
</context>
<context>
    <name>EPubImporter</name>
    <message>
        <source>Unable to open epub file. %1</source>
        <translation>Não é possível abrir o arquivo EPUB. %1</translation>
    </message>
    <message>
        <source>Archive entry %1 was not extracted: it is not a safe relative file name.</source>
        <translation>A entrada %1 do arquivo compactado não foi extraída: não é um nome de arquivo relativo seguro.</translation>
    </message>
    <message>
        <source>Archive entry %1 could not be extracted.</source>
        <translation>Não foi possível extrair a entrada %1 do arquivo compactado.</translation>
    </message>
    <message>
        <source>Archive entry %1 appears more than once: only its first copy was extracted.</source>
        <translation>A entrada %1 do arquivo compactado aparece mais de uma vez: apenas a primeira cópia foi extraída.</translation>
    </message>
    <message>
        <source>Some files could not be extracted to %1</source>
        <translation>Não foi possível extrair alguns arquivos em %1</translation>
    </message>
    <message>
        <source>Unable to open epub file. %1 holds no usable copy of %2, which the book needs.</source>
        <translation>Não é possível abrir o arquivo EPUB. %1 não contém nenhuma cópia utilizável de %2, de que o livro precisa.</translation>
    </message>
    <message>
        <source>Files successfully extracted to %1</source>
        <translation>Arquivos extraídos com sucesso para %1</translation>
    </message>
    <message>
        <source>Unable to open epub file. %1 is not unpacked: %2.</source>
        <translation>Não é possível abrir o arquivo EPUB. %1 não é descompactado: %2.</translation>
    </message>
</context>
<context>
    <name>FileBrowserTree</name>
    <message>
        <source>%1 is not shown: %2. The book keeps it as it is.</source>
        <translation>%1 não é exibida: %2. O livro a mantém como está.</translation>
    </message>
</context>
<context>
    <name>FileLimits</name>
    <message>
        <source>it is too large (%1); the program reads no file of its kind larger than %2</source>
        <translation>o arquivo é grande demais (%1); o programa não lê arquivos desse tipo maiores que %2</translation>
    </message>
    <message numerus="yes">
        <source>its elements are nested too deep; the program reads no file whose elements nest more than %n level(s) deep</source>
        <translation>
            <numerusform>seus elementos estão aninhados em profundidade demais; o programa não lê arquivos cujos elementos se aninham em mais de %n nível</numerusform>
            <numerusform>seus elementos estão aninhados em profundidade demais; o programa não lê arquivos cujos elementos se aninham em mais de %n níveis</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileSelectWidget</name>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
</context>
<context>
    <name>FileTransaction</name>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Não foi possível gravar %1: %2</translation>
    </message>
    <message>
        <source>%1 is read-only: the save does not replace it.</source>
        <translation>%1 é somente leitura: ao salvar, ele não é substituído.</translation>
    </message>
    <message>
        <source>%1 lies outside the book folder: the save does not write there.</source>
        <translation>%1 fica fora da pasta do livro: ao salvar, nada é gravado ali.</translation>
    </message>
</context>
<context>
    <name>FixedLayoutBookOPFValidator</name>
    <message>
        <source>Error: %1 not found!</source>
        <translation>Erro: %1 não encontrado!</translation>
    </message>
    <message>
        <source>Error: Not a Fixed Layout Book</source>
        <translation>Erro: não é um livro de layout fixo</translation>
    </message>
    <message>
        <source>Warning: %1 not found!</source>
        <translation>Aviso: %1 não encontrado!</translation>
    </message>
    <message>
        <source>%1 is set to %2</source>
        <translation>%1 está definido como %2</translation>
    </message>
</context>
<context>
    <name>FontManagerDockWidget</name>
    <message>
        <source>Font Manager</source>
        <translation>Gerenciador de fontes</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Refresh list of fonts embedded in the book</source>
        <translation>Atualizar a lista de fontes incorporadas no livro</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>Aplicar as alterações</translation>
    </message>
    <message>
        <source>Font Face</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>Fallback Font</source>
        <translation>Fonte alternativa</translation>
    </message>
    <message>
        <source>Font Manager Controls</source>
        <translation>Controles do gerenciador de fontes</translation>
    </message>
    <message>
        <source>The stylesheet %1 is missing; its fonts are not listed.</source>
        <translation>A folha de estilo %1 está ausente; as suas fontes não são listadas.</translation>
    </message>
    <message>
        <source>No Change</source>
        <translation>Sem alteração</translation>
    </message>
    <message>
        <source>Refreshing the list of fonts...</source>
        <translation>Atualizando a lista de fontes...</translation>
    </message>
    <message>
        <source>The stylesheet %1 lies outside the book folder and was not changed.</source>
        <translation>A folha de estilo %1 está fora da pasta do livro e não foi alterada.</translation>
    </message>
    <message>
        <source>The stylesheet %1 is missing; skipped.</source>
        <translation>A folha de estilo %1 está ausente; foi ignorada.</translation>
    </message>
    <message>
        <source>The stylesheet %1 could not be written; it is unchanged.</source>
        <translation>Não foi possível gravar a folha de estilo %1; ela não foi alterada.</translation>
    </message>
    <message>
        <source>The package document could not be saved.</source>
        <translation>Não foi possível salvar o documento do pacote.</translation>
    </message>
    <message>
        <source>Trying to add invalid font file %1</source>
        <translation>Tentativa de adicionar um arquivo de fonte inválido: %1</translation>
    </message>
    <message>
        <source>The page %1 could not be read; the fonts it uses may be missing from the list.</source>
        <translation>Não foi possível ler a página %1; as fontes que ela usa podem estar ausentes da lista.</translation>
    </message>
    <message>
        <source>The stylesheet %1 is not read: %2. Its fonts are not listed, and the Font Manager leaves it as it is.</source>
        <translation>A folha de estilo %1 não é lida: %2. As suas fontes não são listadas, e o gerenciador de fontes a deixa como está.</translation>
    </message>
    <message>
        <source>The stylesheet %1 is not read: %2. Nothing was changed.</source>
        <translation>A folha de estilo %1 não é lida: %2. Nada foi alterado.</translation>
    </message>
    <message>
        <source>With the change the stylesheet %1 would be larger than the program reads: %2. Nothing was changed.</source>
        <translation>Com a alteração, a folha de estilo %1 ficaria maior do que o programa lê: %2. Nada foi alterado.</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>não foi possível lê-la</translation>
    </message>
    <message>
        <source>With the change the stylesheet %1 cannot be written: %2. Nothing was changed.</source>
        <translation>Com a alteração, a folha de estilo %1 não pode ser gravada: %2. Nada foi alterado.</translation>
    </message>
</context>
<context>
    <name>FontSizeController</name>
    <message>
        <source>Font Size</source>
        <translation>Tamanho da fonte</translation>
    </message>
    <message>
        <source>Increase Font Size</source>
        <translation>Aumentar tamanho da fonte</translation>
    </message>
    <message>
        <source>Decrease Font Size</source>
        <translation>Diminuir tamanho da fonte</translation>
    </message>
</context>
<context>
    <name>HTMLViewTab</name>
    <message>
        <source>%1 cannot be shown as it is: its HTML is not well-formed XHTML (line %2, column %3: %4). Your text stays in the HTML tab for you to correct; until then the page keeps its last well-formed version.</source>
        <translation>%1 não pode ser exibida como está: seu HTML não é um XHTML bem formado (linha %2, coluna %3: %4). Seu texto permanece na visualização HTML para você corrigi-lo; até lá, a página mantém sua última versão bem formada.</translation>
    </message>
    <message>
        <source>The page %1 is not shown: %2. The book keeps it as it is.</source>
        <translation>A página %1 não é exibida: %2. O livro a mantém como está.</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Caixa de diálogo</translation>
    </message>
</context>
<context>
    <name>HtmlDependenciesTracker</name>
    <message>
        <source>The copy of %1 to %2 was cut short (%3) and removed.</source>
        <translation>A cópia de %1 para %2 foi interrompida (%3) e removida.</translation>
    </message>
    <message>
        <source>The files the page %1 names are not copied: %2.</source>
        <translation>Os arquivos que a página %1 indica não são copiados: %2.</translation>
    </message>
</context>
<context>
    <name>ImageManager</name>
    <message>
        <source>Select an image and click on Replace button to replace the image    </source>
        <translation>Selecione uma imagem e clique no botão “Substituir imagem” para substituí-la    </translation>
    </message>
    <message>
        <source>Replace Image</source>
        <translation>Substituir imagem</translation>
    </message>
</context>
<context>
    <name>ImageManagerDock</name>
    <message>
        <source>Image Manager</source>
        <translation>Gerenciador de imagens</translation>
    </message>
    <message>
        <source>Only images inside the book folder can be replaced.</source>
        <translation>Apenas imagens dentro da pasta do livro podem ser substituídas.</translation>
    </message>
    <message>
        <source>Choose Image to Replace</source>
        <translation>Escolher a imagem substituta</translation>
    </message>
    <message>
        <source>Images (*.%1)</source>
        <translation>Imagens (*.%1)</translation>
    </message>
    <message>
        <source>This is a higher resolution image. Try replacing image with resolution lower than 1200 X 1920.</source>
        <translation>Esta imagem tem uma resolução alta demais. Substitua-a por uma imagem com resolução inferior a 1200 x 1920.</translation>
    </message>
    <message>
        <source>This image has different aspect ratio than that of the original image. It may cause problems. Do you still want to continue?</source>
        <translation>Esta imagem tem uma proporção diferente da imagem original. Isso pode causar problemas. Deseja continuar mesmo assim?</translation>
    </message>
    <message>
        <source>The image %1 cannot be read: %2. Choose another image file.</source>
        <translation>Não é possível ler a imagem %1: %2. Escolha outro arquivo de imagem.</translation>
    </message>
</context>
<context>
    <name>KidsBookDesignView</name>
    <message>
        <source>%1 is shown, but it cannot be edited: the program&apos;s editing did not start on it.</source>
        <translation>%1 é exibida, mas não pode ser editada: a edição do programa não foi iniciada nela.</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Adicionar texto</translation>
    </message>
    <message>
        <source>Add Text to Page</source>
        <translation>Adicionar texto à página</translation>
    </message>
    <message>
        <source>Add Pop-Up</source>
        <translation>Adicionar pop-up</translation>
    </message>
    <message>
        <source>Add Pop-up to Page</source>
        <translation>Adicionar pop-up à página</translation>
    </message>
    <message>
        <source>Delete Pop-Up</source>
        <translation>Excluir pop-up</translation>
    </message>
    <message>
        <source>Delete Pop-Up and Text</source>
        <translation>Excluir pop-up e texto</translation>
    </message>
    <message>
        <source>Delete Text</source>
        <translation>Excluir texto</translation>
    </message>
    <message>
        <source>Create Pop-up</source>
        <translation>Criar pop-up</translation>
    </message>
    <message>
        <source>Auto Detect Text</source>
        <translation>Detectar texto automaticamente</translation>
    </message>
    <message>
        <source>Detect text inside Pop -Up</source>
        <translation>Detectar o texto dentro do pop-up</translation>
    </message>
    <message>
        <source>Edit CSS</source>
        <translation>Editar CSS</translation>
    </message>
    <message>
        <source>The page editor could not give back page %1; the page is left as it was.</source>
        <translation>O editor de páginas não conseguiu devolver a página %1; a página foi mantida como estava.</translation>
    </message>
    <message>
        <source>This creates a box on the page that your readers double-tap to open a text pop-up. The pop-up contains larger text for easier reading on smaller devices.</source>
        <translation>Isto cria na página uma caixa que os leitores tocam duas vezes para abrir um pop-up de texto. O pop-up contém texto maior para facilitar a leitura em dispositivos menores.</translation>
    </message>
    <message>
        <source>To add text to the pop-up, click the View Pop-Up button.</source>
        <translation>Para adicionar texto ao pop-up, clique no botão “Ver pop-up”.</translation>
    </message>
</context>
<context>
    <name>KidsBookDetailsPage</name>
    <message>
        <source>Please specify an empty folder.</source>
        <translation>Especifique uma pasta vazia.</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Procurar...</translation>
    </message>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation>Criar um novo livro infantil</translation>
    </message>
    <message>
        <source>Provide Your Book Details</source>
        <translation>Detalhes do livro</translation>
    </message>
    <message>
        <source>Provide details about your book:</source>
        <translation>Informe os detalhes do livro:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>required</source>
        <translation>obrigatório</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation>Editora:</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>opcional</translation>
    </message>
    <message>
        <source>What is the Language of your book?</source>
        <translation>Qual é o idioma do livro?</translation>
    </message>
    <message>
        <source>Please select language of the book</source>
        <translation>Selecione o idioma do livro</translation>
    </message>
    <message>
        <source>Where do you want to save your book?</source>
        <translation>Onde deseja salvar o livro?</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Pasta:</translation>
    </message>
    <message>
        <source>Select Folder for Kids Book</source>
        <translation>Selecionar pasta para o livro infantil</translation>
    </message>
    <message>
        <source>The language of your book will determine defaults for various book settings.</source>
        <translation>O idioma do livro determina os valores padrão de várias configurações do livro.</translation>
    </message>
    <message>
        <source>A character you typed is not supported in a book title. The character has been removed.</source>
        <translation>Um caractere digitado não é permitido no título de um livro. O caractere foi removido.</translation>
    </message>
</context>
<context>
    <name>KidsBookMetadataDialog</name>
    <message>
        <source>Metadata &amp; Settings</source>
        <translation>Metadados e configurações</translation>
    </message>
    <message>
        <source>Book Details</source>
        <translation>Detalhes do livro</translation>
    </message>
    <message>
        <source>Book Orientation &amp; Layout</source>
        <translation>Orientação e layout do livro</translation>
    </message>
    <message>
        <source>Cover Image</source>
        <translation>Imagem da capa</translation>
    </message>
</context>
<context>
    <name>KidsBookOrientationPage</name>
    <message>
        <source>Landscape</source>
        <translation>Paisagem</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Retrato</translation>
    </message>
    <message>
        <source>Two images side-by-side</source>
        <translation>Duas imagens lado a lado</translation>
    </message>
    <message>
        <source>One image at a time</source>
        <translation>Uma imagem de cada vez</translation>
    </message>
    <message>
        <source>Right side</source>
        <translation>Lado direito</translation>
    </message>
    <message>
        <source>Left side</source>
        <translation>Lado esquerdo</translation>
    </message>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation>Criar um novo livro infantil</translation>
    </message>
    <message>
        <source>Choose Your Book Layout</source>
        <translation>Layout do livro</translation>
    </message>
    <message>
        <source>Is your book in landscape or portrait orientation?</source>
        <translation>O livro está na orientação paisagem ou retrato?</translation>
    </message>
    <message>
        <source>How do you want your page images displayed on a Velbin?</source>
        <translation>Como deseja exibir as imagens da página em um Velbin?</translation>
    </message>
    <message>
        <source>Do you want your first page image on the right side or the left side?</source>
        <translation>Em que lado deseja a primeira imagem da página?</translation>
    </message>
</context>
<context>
    <name>KidsBookToolbar</name>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>Adicionar texto</translation>
    </message>
    <message>
        <source>Add text to page</source>
        <translation>Adicionar texto à página</translation>
    </message>
    <message>
        <source>Add Pop-Up</source>
        <translation>Adicionar pop-up</translation>
    </message>
    <message>
        <source>Add pop-up to page</source>
        <translation>Adicionar pop-up à página</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Alinhar à esquerda</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Alinhar ao centro</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Alinhar à direita</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>Justificar</translation>
    </message>
</context>
<context>
    <name>LanguageNames</name>
    <message>
        <source>English</source>
        <translation>Inglês</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemão</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francês</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espanhol</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinês</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonês</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russo</translation>
    </message>
    <message>
        <source>Afrikaans</source>
        <translation>Africâner</translation>
    </message>
    <message>
        <source>Alsatian</source>
        <translation>Alsaciano</translation>
    </message>
    <message>
        <source>Bokmål Norwegian</source>
        <translation>Norueguês (bokmål)</translation>
    </message>
    <message>
        <source>Breton</source>
        <translation>Bretão</translation>
    </message>
    <message>
        <source>Cornish</source>
        <translation>Córnico</translation>
    </message>
    <message>
        <source>Corsican</source>
        <translation>Corso</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Dinamarquês</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Holandês</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finlandês</translation>
    </message>
    <message>
        <source>Frisian</source>
        <translation>Frísio</translation>
    </message>
    <message>
        <source>Northern Frisian</source>
        <translation>Frísio setentrional</translation>
    </message>
    <message>
        <source>Eastern Frisian</source>
        <translation>Frísio oriental</translation>
    </message>
    <message>
        <source>Irish</source>
        <translation>Irlandês</translation>
    </message>
    <message>
        <source>Luxembourgish</source>
        <translation>Luxemburguês</translation>
    </message>
    <message>
        <source>Manx</source>
        <translation>Manx</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norueguês</translation>
    </message>
    <message>
        <source>Nynorsk Norwegian</source>
        <translation>Norueguês (nynorsk)</translation>
    </message>
    <message>
        <source>Romansh</source>
        <translation>Romanche</translation>
    </message>
    <message>
        <source>Scots</source>
        <translation>Scots</translation>
    </message>
    <message>
        <source>Scottish Gaelic</source>
        <translation>Gaélico escocês</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Sueco</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>Islandês</translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation>Galês</translation>
    </message>
    <message>
        <source>Provençal</source>
        <translation>Provençal</translation>
    </message>
</context>
<context>
    <name>MagFactorDialog</name>
    <message>
        <source>Set Magnification</source>
        <translation>Definir ampliação</translation>
    </message>
    <message>
        <source>Panel Magnification Level</source>
        <translation>Nível de ampliação do quadro</translation>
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
        <translation>Boas-vindas</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>HTML Preview</source>
        <translation>Visualização prévia HTML</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source> Edit</source>
        <translation> Editar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Ferramentas</translation>
    </message>
    <message>
        <source>Comics</source>
        <translation>Histórias em quadrinhos</translation>
    </message>
    <message>
        <source>Device Mode</source>
        <translation>Modo de dispositivo</translation>
    </message>
    <message>
        <source>&amp;Book Preview</source>
        <translation>Visualização do &amp;livro</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>File Toolbar</source>
        <translation>Barra de ferramentas Arquivo</translation>
    </message>
    <message>
        <source>View Toolbar</source>
        <translation>Barra de ferramentas Ver</translation>
    </message>
    <message>
        <source>New Comic Book...</source>
        <translation>Nova história em quadrinhos...</translation>
    </message>
    <message>
        <source>New Kids&apos; Book...</source>
        <translation>Novo livro infantil...</translation>
    </message>
    <message>
        <source>New Kids&apos; Book</source>
        <translation>Novo livro infantil</translation>
    </message>
    <message>
        <source>Open ...</source>
        <translation>Abrir ...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Save for Publishing...</source>
        <translation>Salvar para publicação...</translation>
    </message>
    <message>
        <source>Save for Publishing</source>
        <translation>Salvar para publicação</translation>
    </message>
    <message>
        <source>Close Book</source>
        <translation>Fechar livro</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Page Manager</source>
        <translation>Gerenciador de páginas</translation>
    </message>
    <message>
        <source>Toggle Page Manager</source>
        <translation>Mostrar/ocultar gerenciador de páginas</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Console</translation>
    </message>
    <message>
        <source>Toggle Console</source>
        <translation>Mostrar/ocultar console</translation>
    </message>
    <message>
        <source>Html View</source>
        <translation>Visualização HTML</translation>
    </message>
    <message>
        <source>Show/Hide Html View</source>
        <translation>Mostrar/ocultar visualização HTML</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Visualização prévia</translation>
    </message>
    <message>
        <source>Show/Hide Preview</source>
        <translation>Mostrar/ocultar visualização prévia</translation>
    </message>
    <message>
        <source>viewPortrait</source>
        <translation>Visualização em retrato</translation>
    </message>
    <message>
        <source>Portrait View</source>
        <translation>Visualização em retrato</translation>
    </message>
    <message>
        <source>viewLandscape</source>
        <translation>Visualização em paisagem</translation>
    </message>
    <message>
        <source>Landscape View</source>
        <translation>Visualização em paisagem</translation>
    </message>
    <message>
        <source>PreviousPane</source>
        <translation>Quadro anterior</translation>
    </message>
    <message>
        <source>Previous Panel</source>
        <translation>Quadro anterior</translation>
    </message>
    <message>
        <source>NextPane</source>
        <translation>Quadro seguinte</translation>
    </message>
    <message>
        <source>Next Panel</source>
        <translation>Quadro seguinte</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>Configurações de detecção de quadros</translation>
    </message>
    <message>
        <source>Detect Velbin Panels in all Pages</source>
        <translation>Detectar quadros Velbin em todas as páginas</translation>
    </message>
    <message>
        <source>Add Font</source>
        <translation>Adicionar fonte</translation>
    </message>
    <message>
        <source>Create Book Preview...</source>
        <translation>Criar visualização do livro...</translation>
    </message>
    <message>
        <source>Create Book Preview</source>
        <translation>Criar visualização do livro</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Guia do usuário</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>About Storiola</source>
        <translation>Sobre o Storiola</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Enviar comentários</translation>
    </message>
    <message>
        <source>Report Usage Metrics</source>
        <translation>Enviar métricas de uso</translation>
    </message>
    <message>
        <source>Enable and Disable Usage Metrics Reporting</source>
        <translation>Ativar ou desativar o envio de métricas de uso</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Barras de ferramentas</translation>
    </message>
    <message>
        <source>Detecting panels will remove all existing Velbin Panels across the book. Do you wish to proceed?</source>
        <translation>A detecção de quadros removerá todos os quadros Velbin existentes no livro. Deseja continuar?</translation>
    </message>
    <message>
        <source>Detecting Panels...</source>
        <translation>Detectando quadros...</translation>
    </message>
    <message>
        <source>Font Files (*.ttf *.otf)</source>
        <translation>Arquivos de fonte (*.ttf *.otf)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <source>%1 - %2 Feedback</source>
        <translation>Comentários sobre %1 - %2</translation>
    </message>
    <message>
        <source>Application : %1 

 We always appreciate your feedback.

 If you are reporting a problem with the application, please describe the steps you took when you encountered the problem.</source>
        <translation>Programa: %1 

 Os seus comentários são sempre bem-vindos.

 Ao relatar um problema com o programa, descreva os passos que levaram ao problema.</translation>
    </message>
    <message>
        <source>No mail program could be started to send your feedback to %1.</source>
        <translation>Não foi possível iniciar um programa de e-mail para enviar seus comentários para %1.</translation>
    </message>
    <message>
        <source>Please write to that address yourself.</source>
        <translation>Escreva você mesmo para esse endereço.</translation>
    </message>
    <message>
        <source>The font %1 was not added: %2. Nothing of the book was changed.</source>
        <translation>A fonte %1 não foi adicionada: %2. Nada do livro foi alterado.</translation>
    </message>
</context>
<context>
    <name>MangaDesignView</name>
    <message>
        <source>Frame</source>
        <translation>Moldura</translation>
    </message>
    <message>
        <source>Manga Toolbar</source>
        <translation>Barra de ferramentas de mangá</translation>
    </message>
</context>
<context>
    <name>MetaDataPage</name>
    <message>
        <source>Please specify an empty folder.</source>
        <translation>Especifique uma pasta vazia.</translation>
    </message>
    <message>
        <source>Create a New Book</source>
        <translation>Criar um novo livro</translation>
    </message>
    <message>
        <source>Metadata &amp; Settings</source>
        <translation>Metadados e configurações</translation>
    </message>
    <message>
        <source>Metadata and Cover Image</source>
        <translation>Metadados e imagem da capa</translation>
    </message>
    <message>
        <source>Title *</source>
        <translation>Título *</translation>
    </message>
    <message>
        <source>Author *</source>
        <translation>Autor *</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Editora</translation>
    </message>
    <message>
        <source>Cover Image *</source>
        <translation>Imagem da capa *</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Where would you like to save your new book?</source>
        <translation>Onde deseja salvar o novo livro?</translation>
    </message>
    <message>
        <source>Location *</source>
        <translation>Local *</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Configurações avançadas</translation>
    </message>
    <message>
        <source>HTML TOC</source>
        <translation>Sumário HTML</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Escolher</translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation>Largura da borda</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>Cor da borda</translation>
    </message>
    <message>
        <source>Velbin Panels</source>
        <translation>Quadros Velbin</translation>
    </message>
    <message>
        <source>Virtual Panel Movement</source>
        <translation>Movimento dos quadros virtuais</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Virtual Panels</source>
        <translation>Quadros virtuais</translation>
    </message>
    <message>
        <source>Title is mandatory!</source>
        <translation>O título é obrigatório!</translation>
    </message>
    <message>
        <source>Author is mandatory!</source>
        <translation>O autor é obrigatório!</translation>
    </message>
    <message>
        <source>Please specify a cover image</source>
        <translation>Especifique uma imagem da capa</translation>
    </message>
    <message>
        <source>Invalid color!</source>
        <translation>Cor inválida!</translation>
    </message>
    <message>
        <source>A cover image is required. You can change the cover image later if you prefer.</source>
        <translation>É necessária uma imagem da capa. Se preferir, poderá alterá-la mais tarde.</translation>
    </message>
    <message>
        <source>Choose Cover image</source>
        <translation>Escolher imagem da capa</translation>
    </message>
    <message>
        <source>Choose HTML TOC</source>
        <translation>Escolher sumário HTML</translation>
    </message>
    <message>
        <source>HTML (*.html *.htm *.xhtml)</source>
        <translation>HTML (*.html *.htm *.xhtml)</translation>
    </message>
    <message>
        <source>Select Folder for Comic</source>
        <translation>Selecionar pasta para a história em quadrinhos</translation>
    </message>
    <message>
        <source>WARNING : Border Styles will work only with pages created with %1</source>
        <translation>AVISO: os estilos de borda só funcionam com páginas criadas com %1</translation>
    </message>
    <message>
        <source>Could not open %1: it is not a regular file.</source>
        <translation>Não foi possível abrir %1: não é um arquivo comum.</translation>
    </message>
</context>
<context>
    <name>NcxDocument</name>
    <message>
        <source>the file cannot be opened</source>
        <translation>não é possível abrir o arquivo</translation>
    </message>
    <message>
        <source>%1 on line %2 at column %3</source>
        <translation>%1 na linha %2, coluna %3</translation>
    </message>
</context>
<context>
    <name>OPFDocument</name>
    <message>
        <source>OPF parse error: %1 on line %2 at column %3</source>
        <translation>Erro de análise do OPF: %1 na linha %2, coluna %3</translation>
    </message>
</context>
<context>
    <name>OpenBookThread</name>
    <message>
        <source>Could not open %1. Valid OPF not found.</source>
        <translation>Não foi possível abrir %1. Nenhum OPF válido encontrado.</translation>
    </message>
    <message>
        <source>The folder %1 already exists and is not empty, so the book was not copied there: it was opened from %2.</source>
        <translation>A pasta %1 já existe e não está vazia, por isso o livro não foi copiado para ela: ele foi aberto de %2.</translation>
    </message>
    <message>
        <source>The book could not be copied to %1: it was opened from %2.</source>
        <translation>Não foi possível copiar o livro para %1: ele foi aberto de %2.</translation>
    </message>
    <message>
        <source>Could not open %1: it is not a regular file.</source>
        <translation>Não foi possível abrir %1: não é um arquivo comum.</translation>
    </message>
</context>
<context>
    <name>PageToolbar</name>
    <message>
        <source>Page Toolbar</source>
        <translation>Barra de ferramentas de página</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Page Property</source>
        <translation>Propriedade da página</translation>
    </message>
    <message>
        <source>Edit to change page order</source>
        <translation>Edite para alterar a ordem das páginas</translation>
    </message>
    <message>
        <source>Edit to change page name in NCX</source>
        <translation>Edite para alterar o nome da página no NCX</translation>
    </message>
    <message>
        <source>Select to change page properties in Spine</source>
        <translation>Selecione para alterar as propriedades da página no Spine</translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation>Página padrão</translation>
    </message>
    <message>
        <source>Facing Page Left</source>
        <translation>Páginas lado a lado – esquerda</translation>
    </message>
    <message>
        <source>Facing Page Right</source>
        <translation>Páginas lado a lado – direita</translation>
    </message>
    <message>
        <source>Double Page Spread - Left</source>
        <translation>Página dupla – esquerda</translation>
    </message>
    <message>
        <source>Double Page Spread - Right</source>
        <translation>Página dupla – direita</translation>
    </message>
</context>
<context>
    <name>PaneDetectionSettingsDialog</name>
    <message>
        <source>Panel Detection Settings</source>
        <translation>Configurações de detecção de quadros</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Override Book level setting</source>
        <translation>Substituir a configuração do livro</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>Cor de fundo:</translation>
    </message>
    <message>
        <source>Exclude from Panel Detection</source>
        <translation>Excluir da detecção de quadros</translation>
    </message>
    <message>
        <source>Left Margin:</source>
        <translation>Margem esquerda:</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Right Margin</source>
        <translation>Margem direita</translation>
    </message>
    <message>
        <source>Top Margin</source>
        <translation>Margem superior</translation>
    </message>
    <message>
        <source>Bottom Margin</source>
        <translation>Margem inferior</translation>
    </message>
    <message>
        <source>Merge Overlapping  Rectangles</source>
        <translation>Unir retângulos sobrepostos</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Visualização prévia</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Página:</translation>
    </message>
</context>
<context>
    <name>PanelManagerDock</name>
    <message>
        <source>Panel Manager</source>
        <translation>Gerenciador de quadros</translation>
    </message>
    <message>
        <source>Delete Panel</source>
        <translation>Excluir quadro</translation>
    </message>
    <message>
        <source>Delete All Panels</source>
        <translation>Excluir todos os quadros</translation>
    </message>
    <message>
        <source>Panel Manager Controls</source>
        <translation>Controles do gerenciador de quadros</translation>
    </message>
</context>
<context>
    <name>PanelManagerTree</name>
    <message>
        <source>Delete Panel View and Text</source>
        <translation>Excluir visualização de quadro e texto</translation>
    </message>
    <message>
        <source>Panel Number: </source>
        <translation>Número do quadro: </translation>
    </message>
    <message>
        <source>Delete Panel</source>
        <translation>Excluir quadro</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all the panels?</source>
        <translation>Tem certeza de que deseja excluir todos os quadros?</translation>
    </message>
    <message>
        <source>Delete All Panels</source>
        <translation>Excluir todos os quadros</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this panel?</source>
        <translation>Tem certeza de que deseja excluir este quadro?</translation>
    </message>
</context>
<context>
    <name>PanelSelectionPage</name>
    <message>
        <source>Create a New Book</source>
        <translation>Criar um novo livro</translation>
    </message>
    <message>
        <source>Panel Selection</source>
        <translation>Seleção de quadros</translation>
    </message>
    <message>
        <source>What is the Language of your Book?</source>
        <translation>Qual é o idioma do livro?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>(Recommended) </source>
        <translation>(Recomendado) </translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Would you like to create Velbin Panel View?</source>
        <translation>Deseja criar visualizações de quadro Velbin?</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Retrato</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paisagem</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Desbloqueada</translation>
    </message>
    <message>
        <source>What is the orientation of your book?</source>
        <translation>Qual é a orientação do livro?</translation>
    </message>
    <message>
        <source>Left-to-Right</source>
        <translation>Da esquerda para a direita</translation>
    </message>
    <message>
        <source>Right-to-Left</source>
        <translation>Da direita para a esquerda</translation>
    </message>
    <message>
        <source>What is the page turn direction of your book?</source>
        <translation>Qual é a direção de virada de página do livro?</translation>
    </message>
    <message>
        <source>What is the canvas size of your book (original resolution)?</source>
        <translation>Qual é o tamanho da tela do livro (resolução original)?</translation>
    </message>
    <message>
        <source>w:</source>
        <translation>L:</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>h:</source>
        <translation>A:</translation>
    </message>
    <message>
        <source>Yes  (Minimum 2GB of RAM is required for this feature)</source>
        <translation>Sim  (Esta função requer no mínimo 2 GB de RAM)</translation>
    </message>
    <message>
        <source>Would you like to add HD Images? </source>
        <translation>Deseja adicionar imagens HD? </translation>
    </message>
    <message>
        <source>Please select language of the book</source>
        <translation>Selecione o idioma do livro</translation>
    </message>
    <message>
        <source>The language of your book will determine defaults for various book settings.</source>
        <translation>O idioma do livro determina os valores padrão de várias configurações do livro.</translation>
    </message>
    <message>
        <source>For page turn direction, select Left-to-Right or Right-to-Left based on the direction you want your readers to turn pages.</source>
        <translation>Para a direção de virada de página, selecione “Da esquerda para a direita” ou “Da direita para a esquerda”, conforme a direção em que os leitores devem virar as páginas.</translation>
    </message>
    <message>
        <source>Original resolution size reflects the full dimensions of the image. The default values are width: 1200 px, height: 1920 px. &lt;br/&gt;The maximum value permitted for either setting is 1920 px. If the image dimensions are wider or taller than 1920 px, please enter scaled down values in correct aspect ratio of your images. Velbin will maintain aspect ratio for your book based on values you enter.</source>
        <translation>A resolução original reflete as dimensões completas da imagem. Os valores padrão são largura: 1200 px, altura: 1920 px. &lt;br/&gt;O valor máximo permitido para ambas as configurações é 1920 px. Se as imagens forem mais largas ou mais altas que 1920 px, insira valores reduzidos na proporção correta das imagens. Velbin manterá a proporção do livro com base nos valores inseridos.</translation>
    </message>
    <message>
        <source>This will let you use HD Images when adding pages to your Velbin book. Minumum 2GB of RAM is required for this feature</source>
        <translation>Permite usar imagens HD ao adicionar páginas ao livro Velbin. Esta função requer no mínimo 2 GB de RAM</translation>
    </message>
</context>
<context>
    <name>PanelToolBar</name>
    <message>
        <source>Panel View:</source>
        <translation>Visualização de quadro:</translation>
    </message>
    <message>
        <source>Active Area:</source>
        <translation>Área ativa:</translation>
    </message>
    <message>
        <source>Panel Toolbar</source>
        <translation>Barra de ferramentas de quadros</translation>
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
        <translation>largura (px):</translation>
    </message>
    <message>
        <source>height (px) :</source>
        <translation>altura (px):</translation>
    </message>
</context>
<context>
    <name>PictureGuard</name>
    <message>
        <source>Books cannot be opened: a part of Storiola is missing or cannot be loaded (%1). Without it, an image in a book could make Storiola read files outside the book. Please install Storiola again.</source>
        <translation>Não é possível abrir livros: uma parte do Storiola está faltando ou não pode ser carregada (%1). Sem ela, uma imagem de um livro poderia fazer o Storiola ler arquivos fora do livro. Instale o Storiola novamente.</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <source>it is empty</source>
        <translation>está vazia</translation>
    </message>
    <message>
        <source>it is an icon file; the program reads pictures in PNG, JPEG, TIFF, PPM, BMP and GIF only</source>
        <translation>é um arquivo de ícone; o programa lê apenas imagens em PNG, JPEG, TIFF, PPM, BMP e GIF</translation>
    </message>
    <message>
        <source>it is an SVG drawing; the program reads pictures in PNG, JPEG, TIFF, PPM, BMP and GIF only</source>
        <translation>é um desenho SVG; o programa lê apenas imagens em PNG, JPEG, TIFF, PPM, BMP e GIF</translation>
    </message>
    <message>
        <source>it is a WebP picture; the program reads pictures in PNG, JPEG, TIFF, PPM, BMP and GIF only</source>
        <translation>é uma imagem WebP; o programa lê apenas imagens em PNG, JPEG, TIFF, PPM, BMP e GIF</translation>
    </message>
    <message>
        <source>it is a PDF document; the program reads pictures in PNG, JPEG, TIFF, PPM, BMP and GIF only</source>
        <translation>é um documento PDF; o programa lê apenas imagens em PNG, JPEG, TIFF, PPM, BMP e GIF</translation>
    </message>
    <message>
        <source>it is in another format; the program reads pictures in PNG, JPEG, TIFF, PPM, BMP and GIF only</source>
        <translation>está em outro formato; o programa lê apenas imagens em PNG, JPEG, TIFF, PPM, BMP e GIF</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>it cannot be opened</source>
        <translation>não pode ser aberta</translation>
    </message>
    <message>
        <source>it is too large (%1); the program reads no picture larger than %2</source>
        <translation>é grande demais (%1); o programa não lê imagens maiores que %2</translation>
    </message>
    <message>
        <source>it lies outside the book folder</source>
        <translation>ela fica fora da pasta do livro</translation>
    </message>
    <message numerus="yes">
        <source>it measures %1 × %2; the program takes no page image of more than %n million pixels</source>
        <translation>
            <numerusform>ela mede %1 × %2; o programa não usa imagens da página com mais de %n milhão de pixels</numerusform>
            <numerusform>ela mede %1 × %2; o programa não usa imagens da página com mais de %n milhões de pixels</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Open a book with: Launcher &lt;book.quib&gt;</source>
        <translation>Abrir um livro com: Launcher &lt;book.quib&gt;</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próxima</translation>
    </message>
    <message>
        <source>This book cannot be shown. %1</source>
        <translation>Este livro não pode ser exibido. %1</translation>
    </message>
    <message>
        <source>This book has no pages.</source>
        <translation>Este livro não tem páginas.</translation>
    </message>
    <message>
        <source>This page has no picture.</source>
        <translation>Esta página não tem imagem.</translation>
    </message>
    <message>
        <source>This page&apos;s picture is unreadable.</source>
        <translation>A imagem desta página está ilegível.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>This page&apos;s picture is not shown: %1</source>
        <translation>A imagem desta página não é mostrada: %1</translation>
    </message>
    <message>
        <source>This page is not shown: %1</source>
        <translation>Esta página não é mostrada: %1</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>ela não pode ser lida</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) that the page gives inline not shown</source>
        <translation>
            <numerusform>%n imagem embutida da página não mostrada</numerusform>
            <numerusform>%n imagens embutidas da página não mostradas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PropertiesDock</name>
    <message>
        <source>Properties</source>
        <translation>Propriedades</translation>
    </message>
    <message>
        <source>New Class</source>
        <translation>Nova classe</translation>
    </message>
    <message>
        <source>New Style</source>
        <translation>Novo estilo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Deletes Current Item</source>
        <translation>Exclui o item atual</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Propriedade</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Properties Toolbar</source>
        <translation>Barra de ferramentas de propriedades</translation>
    </message>
</context>
<context>
    <name>PropertiesTree</name>
    <message>
        <source>Classes</source>
        <translation>Classes</translation>
    </message>
    <message>
        <source>Styles</source>
        <translation>Estilos</translation>
    </message>
    <message>
        <source>New Class</source>
        <translation>Nova classe</translation>
    </message>
    <message>
        <source>New Style</source>
        <translation>Novo estilo</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Comic Book</source>
        <translation>História em quadrinhos</translation>
    </message>
    <message>
        <source>Kids&apos; Book</source>
        <translation>Livro infantil</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Livro</translation>
    </message>
    <message>
        <source>Page Specific CSS</source>
        <translation>CSS específico da página</translation>
    </message>
</context>
<context>
    <name>QWizard</name>
    <message>
        <source>Go Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Start Adding Pages</source>
        <translation>Começar a adicionar páginas</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel?</source>
        <translation>Tem certeza de que deseja cancelar?</translation>
    </message>
</context>
<context>
    <name>Quib</name>
    <message>
        <source>Internal Error: %1</source>
        <translation>Erro interno: %1</translation>
    </message>
    <message>
        <source>Error: Source Not Found in %1</source>
        <translation>Erro: origem não encontrada em %1</translation>
    </message>
    <message>
        <source>Error: Source not found!</source>
        <translation>Erro: origem não encontrada!</translation>
    </message>
</context>
<context>
    <name>QuibImporter</name>
    <message>
        <source>Opening Quib: </source>
        <translation>Abrindo o Quib: </translation>
    </message>
    <message>
        <source>Quib Opened: %1</source>
        <translation>Quib aberto: %1</translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>it lies outside the book folder</source>
        <translation>ele fica fora da pasta do livro</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>its stylesheet %1 lies outside the book folder</source>
        <translation>sua folha de estilo %1 está fora da pasta do livro</translation>
    </message>
    <message>
        <source>its stylesheet %1 is not a regular file</source>
        <translation>sua folha de estilo %1 não é um arquivo comum</translation>
    </message>
    <message>
        <source>its stylesheet %1 is not read: %2</source>
        <translation>sua folha de estilo %1 não é lida: %2</translation>
    </message>
    <message>
        <source>it would take %1 as the program writes it; the program reads no file of its kind larger than %2</source>
        <translation>ocuparia %1 da forma como o programa o escreve; o programa não lê nenhum arquivo deste tipo maior que %2</translation>
    </message>
    <message>
        <source>it is written in %1; the program reads a file of its kind only in UTF-8 or UTF-16</source>
        <translation>está escrito em %1; o programa lê um arquivo deste tipo somente em UTF-8 ou UTF-16</translation>
    </message>
    <message>
        <source>its document type declares entities or attributes of its own, which the program does not read in a file of its kind</source>
        <translation>seu tipo de documento declara entidades ou atributos próprios, que o programa não lê em um arquivo deste tipo</translation>
    </message>
    <message>
        <source>its declaration names the encoding %1, which does not read its own first bytes; the program reads no such file</source>
        <translation>sua declaração indica a codificação %1, que não lê os próprios primeiros bytes; o programa não lê um arquivo assim</translation>
    </message>
    <message>
        <source>it gives inline what is no picture the program reads</source>
        <translation>fornece embutido algo que não é uma imagem que o programa lê</translation>
    </message>
    <message>
        <source>it names a stylesheet instruction (xml-stylesheet), which the program applies to no page</source>
        <translation>indica uma instrução de folha de estilo (xml-stylesheet), que o programa não aplica a nenhuma página</translation>
    </message>
</context>
<context>
    <name>RichTextToolbar</name>
    <message>
        <source>Rich Text Toolbar</source>
        <translation>Barra de ferramentas de texto formatado</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>Família de fontes</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrito</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Itálico</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Sublinhado</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Cor do texto</translation>
    </message>
    <message>
        <source>Insert Image</source>
        <translation>Inserir imagem</translation>
    </message>
    <message>
        <source>Line Height</source>
        <translation>Altura da linha</translation>
    </message>
    <message>
        <source>Letter Spacing</source>
        <translation>Espaçamento entre letras</translation>
    </message>
    <message>
        <source>Insert Images</source>
        <translation>Inserir imagens</translation>
    </message>
    <message>
        <source>Image Files (*jpg *.jpeg *.png *.bmp)</source>
        <translation>Arquivos de imagem (*jpg *.jpeg *.png *.bmp)</translation>
    </message>
    <message>
        <source>The image %1 could not be copied into the book, so it was not inserted.</source>
        <translation>Não foi possível copiar a imagem %1 para o livro, por isso ela não foi inserida.</translation>
    </message>
    <message>
        <source>Could not open %1: it is not a regular file.</source>
        <translation>Não foi possível abrir %1: não é um arquivo comum.</translation>
    </message>
</context>
<context>
    <name>ScaleImageThread</name>
    <message>
        <source>Please wait. An image is still being processed.</source>
        <translation>Aguarde. Uma imagem ainda está em processamento.</translation>
    </message>
</context>
<context>
    <name>SearchToolBar</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Enter Keyword</source>
        <translation>Digite uma palavra-chave</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
</context>
<context>
    <name>ServedFile</name>
    <message>
        <source>it is a page, which the program shows inside no other page</source>
        <translation>é uma página, e o programa não mostra nenhuma página dentro de outra</translation>
    </message>
    <message numerus="yes">
        <source>it measures %1 × %2; the program shows no picture of more than %n million pixels</source>
        <translation>
            <numerusform>ela mede %1 × %2; o programa não mostra imagens com mais de %n milhão de pixels</numerusform>
            <numerusform>ela mede %1 × %2; o programa não mostra imagens com mais de %n milhões de pixels</numerusform>
        </translation>
    </message>
    <message>
        <source>its header tells no size; the program shows no picture whose pixels it cannot count</source>
        <translation>o seu cabeçalho não indica nenhum tamanho; o programa não mostra imagens cujos pixels não consegue contar</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Category Name</source>
        <translation>Nome da categoria</translation>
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
        <translation>Geral</translation>
    </message>
</context>
<context>
    <name>SourceFolder</name>
    <message>
        <source>The book carries no source.</source>
        <translation>O livro não contém os arquivos de origem.</translation>
    </message>
    <message>
        <source>No temporary folder could be made.</source>
        <translation>Não foi possível criar uma pasta temporária.</translation>
    </message>
    <message>
        <source>The book&apos;s source cannot be read.</source>
        <translation>Não é possível ler os arquivos de origem do livro.</translation>
    </message>
    <message>
        <source>The book&apos;s source is no zip archive.</source>
        <translation>Os arquivos de origem do livro não são um arquivo ZIP.</translation>
    </message>
    <message>
        <source>The book&apos;s source holds an unsafe entry: %1</source>
        <translation>Os arquivos de origem do livro contêm uma entrada insegura: %1</translation>
    </message>
    <message>
        <source>The book&apos;s source cannot be unpacked.</source>
        <translation>Não é possível descompactar os arquivos de origem do livro.</translation>
    </message>
    <message>
        <source>The book&apos;s source is damaged.</source>
        <translation>Os arquivos de origem do livro estão danificados.</translation>
    </message>
    <message>
        <source>The book&apos;s source holds %1, which unpacks to more than %2, the most the program takes of a file of its kind.</source>
        <translation>Os arquivos de origem do livro contêm %1, que descompactado ocupa mais de %2, o máximo que o programa aceita de um arquivo desse tipo.</translation>
    </message>
    <message>
        <source>The book&apos;s source unpacks to more than %1 in all.</source>
        <translation>Descompactados, os arquivos de origem do livro ocupam ao todo mais de %1.</translation>
    </message>
</context>
<context>
    <name>TOCDocument</name>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>it lies outside the book folder</source>
        <translation>ela fica fora da pasta do livro</translation>
    </message>
</context>
<context>
    <name>TargetDefinitionDialog</name>
    <message>
        <source>Edit Panel View</source>
        <translation>Editar visualização de quadro</translation>
    </message>
</context>
<context>
    <name>TextDetection</name>
    <message>
        <source>Detecting text in the tap target&apos;s area...</source>
        <translation>Detectando texto na área de toque...</translation>
    </message>
</context>
<context>
    <name>TextDetectionResults</name>
    <message>
        <source>Text Detection Result</source>
        <translation>Resultado da detecção de texto</translation>
    </message>
    <message>
        <source>Auto generate popup</source>
        <translation>Gerar pop-up automaticamente</translation>
    </message>
</context>
<context>
    <name>TextRecognizer</name>
    <message>
        <source>Text could not be detected: the text recognition program (%1) was not found.</source>
        <translation>Não foi possível detectar o texto: o programa de reconhecimento de texto (%1) não foi encontrado.</translation>
    </message>
    <message>
        <source>Text could not be detected: no temporary folder.</source>
        <translation>Não foi possível detectar o texto: nenhuma pasta temporária.</translation>
    </message>
    <message>
        <source>Text could not be detected: the image could not be written.</source>
        <translation>Não foi possível detectar o texto: não foi possível gravar a imagem.</translation>
    </message>
    <message>
        <source>Text could not be detected: %1 did not start (%2).</source>
        <translation>Não foi possível detectar o texto: %1 não foi iniciado (%2).</translation>
    </message>
    <message>
        <source>Text could not be detected: %1 failed (%2).</source>
        <translation>Não foi possível detectar o texto: %1 falhou (%2).</translation>
    </message>
    <message>
        <source>exit code %1</source>
        <translation>código de saída %1</translation>
    </message>
    <message>
        <source>Text could not be detected: %1 wrote no result.</source>
        <translation>Não foi possível detectar o texto: %1 não gravou nenhum resultado.</translation>
    </message>
    <message>
        <source>No text was detected in the tap target&apos;s area.</source>
        <translation>Nenhum texto foi detectado na área de toque.</translation>
    </message>
    <message>
        <source>it crashed</source>
        <translation>encerrou inesperadamente</translation>
    </message>
    <message numerus="yes">
        <source>Text detection ran out of time: %1 did not finish within %n second(s). This does not mean that the area holds no text; try again when the computer is less busy, or with a smaller tap target.</source>
        <translation>
            <numerusform>A detecção de texto excedeu o tempo limite: %1 não terminou em %n segundo. Isso não significa que a área não tenha texto; tente novamente quando o computador estiver menos ocupado ou com uma área de toque menor.</numerusform>
            <numerusform>A detecção de texto excedeu o tempo limite: %1 não terminou em %n segundos. Isso não significa que a área não tenha texto; tente novamente quando o computador estiver menos ocupado ou com uma área de toque menor.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TutorialPage</name>
    <message>
        <source>Create a New Kids&apos; Book</source>
        <translation>Criar um novo livro infantil</translation>
    </message>
    <message>
        <source>Getting Started</source>
        <translation>Primeiros passos</translation>
    </message>
</context>
<context>
    <name>UnzipWrapper</name>
    <message>
        <source>Unable to locate File: </source>
        <translation>Não foi possível localizar o arquivo: </translation>
    </message>
    <message>
        <source>Unable to retrieve File Information: </source>
        <translation>Não foi possível obter as informações do arquivo: </translation>
    </message>
    <message>
        <source>Unable to retrieve Open File: </source>
        <translation>Não foi possível abrir o arquivo: </translation>
    </message>
    <message>
        <source>Error closing file: </source>
        <translation>Erro ao fechar o arquivo: </translation>
    </message>
    <message>
        <source>Unable to create File: </source>
        <translation>Não foi possível criar o arquivo: </translation>
    </message>
    <message>
        <source>Unable to write File: </source>
        <translation>Não foi possível gravar o arquivo: </translation>
    </message>
    <message>
        <source>Refused to write outside the output folder: </source>
        <translation>Gravação fora da pasta de destino recusada: </translation>
    </message>
    <message>
        <source>Unsafe archive entry skipped: </source>
        <translation>Entrada não segura do arquivo compactado ignorada: </translation>
    </message>
    <message>
        <source>Unable to create directory: </source>
        <translation>Não foi possível criar a pasta: </translation>
    </message>
    <message>
        <source>Unable to create directory %1 under %2</source>
        <translation>Não foi possível criar a pasta %1 em %2</translation>
    </message>
    <message>
        <source>Extracting File %1 failed!</source>
        <translation>Falha ao extrair o arquivo %1!</translation>
    </message>
    <message>
        <source>File size differs from the archive&apos;s record: </source>
        <translation>O tamanho do arquivo difere do registrado no arquivo compactado: </translation>
    </message>
    <message>
        <source>Archive entry appears more than once, only its first copy is used: </source>
        <translation>A entrada do arquivo compactado aparece mais de uma vez; apenas a primeira cópia é usada: </translation>
    </message>
    <message>
        <source>Unpacking stopped: %1 unpacks to more than %2 in all.</source>
        <translation>Descompactação interrompida: descompactado, %1 ocupa ao todo mais de %2.</translation>
    </message>
    <message>
        <source>Unpacking stopped: %1 holds %2, which unpacks to more than %3, the most the program takes of a file of its kind.</source>
        <translation>Descompactação interrompida: %1 contém %2, que descompactado ocupa mais de %3, o máximo que o programa aceita de um arquivo desse tipo.</translation>
    </message>
    <message>
        <source>its files unpack to more than %1 in all</source>
        <translation>descompactados, seus arquivos ocupam ao todo mais de %1</translation>
    </message>
    <message>
        <source>its entry %1 unpacks to more than %2, the most the program takes of a file of its kind</source>
        <translation>sua entrada %1 ocupa mais de %2 descompactada, o máximo que o programa aceita de um arquivo desse tipo</translation>
    </message>
</context>
<context>
    <name>ValidationResultDialog</name>
    <message>
        <source>Validation Results</source>
        <translation>Resultados da validação</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nome do arquivo</translation>
    </message>
</context>
<context>
    <name>Velbin::BookFactory</name>
    <message>
        <source>Cover image could not be scaled or copied!</source>
        <translation>Não foi possível redimensionar ou copiar a imagem da capa!</translation>
    </message>
    <message>
        <source>The book %1 cannot be opened: there is no such file.</source>
        <translation>Não é possível abrir o livro %1: esse arquivo não existe.</translation>
    </message>
    <message>
        <source>The book %1 cannot be opened: %2</source>
        <translation>Não é possível abrir o livro %1: %2</translation>
    </message>
    <message>
        <source>The last save of this book was cut short before it changed any file. The book opens as it was before that save; its journal %1 was removed.</source>
        <translation>O último salvamento deste livro foi interrompido antes de alterar qualquer arquivo. O livro abre como estava antes desse salvamento; seu registro %1 foi removido.</translation>
    </message>
    <message>
        <source>The save journal %1 is not one that a save of this book could have written. It was removed without changing any file.</source>
        <translation>O registro de salvamento %1 não pode ter sido gravado por um salvamento deste livro. Ele foi removido sem alterar nenhum arquivo.</translation>
    </message>
    <message numerus="yes">
        <source>%n entries of the save journal named files outside the book or no file of a save; they were ignored.</source>
        <translation>
            <numerusform>%n entrada do registro de salvamento indicava um arquivo fora do livro ou nenhum arquivo de um salvamento; ela foi ignorada.</numerusform>
            <numerusform>%n entradas do registro de salvamento indicavam arquivos fora do livro ou nenhum arquivo de um salvamento; elas foram ignoradas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n temporary file(s) left by a save that was cut short were removed.</source>
        <translation>
            <numerusform>%n arquivo temporário deixado por um salvamento interrompido foi removido.</numerusform>
            <numerusform>%n arquivos temporários deixados por um salvamento interrompido foram removidos.</numerusform>
        </translation>
    </message>
    <message>
        <source>The book %1 cannot be opened: it is not a regular file.</source>
        <translation>Não é possível abrir o livro %1: não é um arquivo comum.</translation>
    </message>
    <message numerus="yes">
        <source>The last save of this book was cut short while it was putting its files in place. It has now been finished from its journal %1: %n file(s) were put in place now; files it had put in place before it was cut short: %2; files removed: %3.</source>
        <translation>
            <numerusform>O último salvamento deste livro foi interrompido enquanto colocava seus arquivos no lugar. Ele foi concluído agora a partir do seu registro %1: %n arquivo foi colocado no lugar agora; arquivos que ele havia colocado no lugar antes da interrupção: %2; arquivos removidos: %3.</numerusform>
            <numerusform>O último salvamento deste livro foi interrompido enquanto colocava seus arquivos no lugar. Ele foi concluído agora a partir do seu registro %1: %n arquivos foram colocados no lugar agora; arquivos que ele havia colocado no lugar antes da interrupção: %2; arquivos removidos: %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>The book %1 cannot be opened: its package could not be read (%2).</source>
        <translation>Não é possível abrir o livro %1: não foi possível ler seu pacote (%2).</translation>
    </message>
</context>
<context>
    <name>Velbin::CSSEditingData</name>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
</context>
<context>
    <name>Velbin::CSSEditingJSB</name>
    <message>
        <source>Read Only CSS File!</source>
        <translation>Arquivo CSS somente leitura!</translation>
    </message>
    <message>
        <source>File inaccessible or does not exist!</source>
        <translation>Arquivo inacessível ou inexistente!</translation>
    </message>
    <message>
        <source>This stylesheet lies outside the book&apos;s folder and is not shown.</source>
        <translation>Esta folha de estilo fica fora da pasta do livro e não é mostrada.</translation>
    </message>
    <message>
        <source>This stylesheet is not shown: %1.</source>
        <translation>Esta folha de estilo não é exibida: %1.</translation>
    </message>
</context>
<context>
    <name>Velbin::ComicBook</name>
    <message>
        <source>The book&apos;s stylesheet could not be saved; the book keeps its unsaved changes</source>
        <translation>Não foi possível salvar a folha de estilo do livro; o livro mantém as alterações não salvas</translation>
    </message>
    <message>
        <source>The book&apos;s stylesheet was not saved, because the program would not read it again: %1</source>
        <translation>A folha de estilo do livro não foi salva, porque o programa não a leria novamente: %1</translation>
    </message>
</context>
<context>
    <name>Velbin::ComicPageLayout</name>
    <message>
        <source>Page %1 could not be loaded</source>
        <translation>Não foi possível carregar a página %1</translation>
    </message>
    <message>
        <source>Page %1 could not be read</source>
        <translation>Não foi possível ler a página %1</translation>
    </message>
</context>
<context>
    <name>Velbin::FixedLayoutBook</name>
    <message>
        <source>Page-%1</source>
        <translation>Página-%1</translation>
    </message>
    <message>
        <source>File Not Found: %1</source>
        <translation>Arquivo não encontrado: %1</translation>
    </message>
    <message>
        <source>WARNING: Invalid Original Resolution</source>
        <translation>AVISO: resolução original inválida</translation>
    </message>
    <message>
        <source>The book could not be saved completely; it keeps its unsaved changes</source>
        <translation>Não foi possível salvar o livro por completo; ele mantém as alterações não salvas</translation>
    </message>
    <message>
        <source>The navigation file %1 could not be read (%2). It was made again from the book&apos;s pages; save the book to replace the unreadable file.</source>
        <translation>Não foi possível ler o arquivo de navegação %1 (%2). Ele foi recriado a partir das páginas do livro; salve o livro para substituir o arquivo ilegível.</translation>
    </message>
    <message>
        <source>Page %1 could not be saved: its markup could not be had.</source>
        <translation>Não foi possível salvar a página %1: não foi possível obter sua marcação.</translation>
    </message>
    <message>
        <source>The book&apos;s log %1 is a link or lies outside the book folder, so the book writes no log of its own; the program&apos;s log has everything.</source>
        <translation>O registro do livro %1 é um link ou fica fora da pasta do livro, por isso o livro não grava um registro próprio; o registro do programa contém tudo.</translation>
    </message>
    <message>
        <source>The book&apos;s log %1 is not a regular file, so the book writes no log of its own; the program&apos;s log has everything.</source>
        <translation>O registro do livro %1 não é um arquivo comum, por isso o livro não grava um registro próprio; o registro do programa contém tudo.</translation>
    </message>
    <message>
        <source>it lies outside the book folder</source>
        <translation>ele fica fora da pasta do livro</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>%1 was saved as its last well-formed version: your HTML edit of it is not well-formed XHTML (line %2, column %3: %4). Correct it in the HTML tab, then save again.</source>
        <translation>%1 foi salva em sua última versão bem formada: sua edição do HTML não é um XHTML bem formado (linha %2, coluna %3: %4). Corrija-a na visualização HTML e salve novamente.</translation>
    </message>
    <message>
        <source>The converted page image %1 could not be read; the book was not saved.</source>
        <translation>Não foi possível ler a imagem da página convertida %1; o livro não foi salvo.</translation>
    </message>
    <message numerus="yes">
        <source>%n entries of the book&apos;s page order name a page already listed and were left out, so that each page is listed once: %1</source>
        <translation>
            <numerusform>%n entrada da ordem das páginas do livro indica uma página já listada e foi omitida, para que cada página seja listada uma só vez: %1</numerusform>
            <numerusform>%n entradas da ordem das páginas do livro indicam uma página já listada e foram omitidas, para que cada página seja listada uma só vez: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>the book&apos;s font stylesheet %1 is not read: %2</source>
        <translation>a folha de estilo de fontes %1 do livro não é lida: %2</translation>
    </message>
    <message>
        <source>with it the book&apos;s font stylesheet %1 would be larger than the program reads: %2</source>
        <translation>com ela, a folha de estilo de fontes %1 do livro ficaria maior do que o programa lê: %2</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>não foi possível lê-la</translation>
    </message>
    <message>
        <source>Page %1 is not shown: %2. The book keeps it as it is, in its place; it cannot be compiled until the page is mended or deleted.</source>
        <translation>A página %1 não é exibida: %2. O livro a mantém como está, no seu lugar; ele não poderá ser gerado até que a página seja corrigida ou excluída.</translation>
    </message>
    <message>
        <source>it is not a TrueType or OpenType font that the program reads</source>
        <translation>não é uma fonte TrueType ou OpenType que o programa lê</translation>
    </message>
    <message>
        <source>The book&apos;s stylesheet %1 is not read: %2. The book keeps it as it is, in its place, and its pages are shown without it; the book cannot be compiled until the stylesheet is mended and the book opened again.</source>
        <translation>A folha de estilo %1 do livro não é lida: %2. O livro a mantém como está, no seu lugar, e as suas páginas são exibidas sem ela; o livro não poderá ser gerado até que a folha de estilo seja corrigida e o livro aberto novamente.</translation>
    </message>
    <message>
        <source>The table of contents %1 is not read: %2. The book keeps it as it is, in its place.</source>
        <translation>O sumário %1 não é lido: %2. O livro o mantém como está, no seu lugar.</translation>
    </message>
    <message>
        <source>The navigation file %1 was not saved: %2. No file of the book was written.</source>
        <translation>O arquivo de navegação %1 não foi salvo: %2. Nenhum arquivo do livro foi gravado.</translation>
    </message>
    <message>
        <source>The package %1 was not saved: %2. No file of the book was written.</source>
        <translation>O pacote %1 não foi salvo: %2. Nenhum arquivo do livro foi gravado.</translation>
    </message>
    <message>
        <source>%1 on %2: %3</source>
        <extracomment>A picture of the book, the pages that show it by their names (&quot;Page-2, Page-5&quot;), and why the program does not read it.</extracomment>
        <translation>%1 em %2: %3</translation>
    </message>
    <message>
        <source>the book&apos;s font stylesheet %1 cannot take its rule: %2</source>
        <translation>a folha de estilo de fontes %1 do livro não comporta a regra dela: %2</translation>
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
        <translation>O compilador de livros parou inesperadamente.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save file at the specified location. Saved to %1</source>
        <translation>Não foi possível salvar o arquivo no local especificado. Salvo em %1</translation>
    </message>
</context>
<context>
    <name>Velbin::ImageElement</name>
    <message>
        <source>Image cannot be read %1</source>
        <translation>Não é possível ler a imagem: %1</translation>
    </message>
    <message>
        <source>Failed to save actual image %1</source>
        <translation>Falha ao salvar a imagem original: %1</translation>
    </message>
    <message>
        <source>Failed to save scaled image %1</source>
        <translation>Falha ao salvar a imagem redimensionada: %1</translation>
    </message>
    <message>
        <source>Failed loading %1</source>
        <translation>Falha ao carregar %1</translation>
    </message>
    <message>
        <source>Image scaling failed</source>
        <translation>Falha ao redimensionar a imagem</translation>
    </message>
    <message>
        <source>Failed to save scaled thumb image of %1</source>
        <translation>Falha ao salvar a miniatura redimensionada de %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 has more than %n million pixels and is not taken as a page image</source>
        <translation>
            <numerusform>%1 tem mais de %n milhão de pixels e não pode servir de imagem da página</numerusform>
            <numerusform>%1 tem mais de %n milhões de pixels e não pode servir de imagem da página</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Velbin::ImageReplacement</name>
    <message>
        <source>its width and height are unknown</source>
        <translation>sua largura e altura são desconhecidas</translation>
    </message>
    <message>
        <source>Cannot copy the selected file to its new place; the image was not replaced.</source>
        <translation>Não é possível copiar o arquivo selecionado para o novo local; a imagem não foi substituída.</translation>
    </message>
    <message>
        <source>The image was replaced, but its old thumbnail could not be removed.</source>
        <translation>A imagem foi substituída, mas não foi possível remover a miniatura antiga.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
</context>
<context>
    <name>Velbin::ImageUtils</name>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.pdf *.tif *.tiff *.ppm)</source>
        <extracomment>Keep the patterns in brackets as they are.</extracomment>
        <translation>Imagens (*.png *.jpg *.jpeg *.pdf *.tif *.tiff *.ppm)</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.pdf)</source>
        <extracomment>Keep the patterns in brackets as they are.</extracomment>
        <translation>Imagens (*.png *.jpg *.jpeg *.bmp *.pdf)</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp)</source>
        <extracomment>Keep the patterns in brackets as they are.</extracomment>
        <translation>Imagens (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <extracomment>Keep the patterns in brackets as they are.</extracomment>
        <translation>Arquivos PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>Velbin::KidsBook</name>
    <message>
        <source>%1 was not moved: its text boxes could not be read</source>
        <translation>%1 não foi movida: não foi possível ler as suas caixas de texto</translation>
    </message>
    <message>
        <source>The page sides were not moved: %1.</source>
        <translation>Os lados da página não foram movidos: %1.</translation>
    </message>
    <message>
        <source>Moving the page sides stopped at %1: %2.</source>
        <translation>A movimentação dos lados da página parou em %1: %2.</translation>
    </message>
    <message>
        <source>No page was changed.</source>
        <translation>Nenhuma página foi alterada.</translation>
    </message>
</context>
<context>
    <name>Velbin::KidsBookPage</name>
    <message>
        <source>Could not tell whether %1 is empty: %2</source>
        <translation>Não foi possível determinar se %1 está vazia: %2</translation>
    </message>
    <message>
        <source>The text boxes of %1 could not be read: %2</source>
        <translation>Não foi possível ler as caixas de texto de %1: %2</translation>
    </message>
</context>
<context>
    <name>Velbin::KidsBookPageLayout</name>
    <message>
        <source>The page editor gave back no usable page body; %1 keeps its text boxes.</source>
        <translation>O editor de páginas não devolveu um conteúdo de página utilizável; %1 mantém as suas caixas de texto.</translation>
    </message>
    <message>
        <source>The page image %1 is in a format that the reading devices do not show; the page now shows %2, made from it. Save the book to keep the change.</source>
        <translation>A imagem da página %1 está em um formato que os dispositivos de leitura não exibem; a página agora exibe %2, criada a partir dela. Salve o livro para manter a alteração.</translation>
    </message>
    <message>
        <source>Page %1 could not be read</source>
        <translation>Não foi possível ler a página %1</translation>
    </message>
    <message>
        <source>Page %1 could not be loaded</source>
        <translation>Não foi possível carregar a página %1</translation>
    </message>
</context>
<context>
    <name>Velbin::KidsPageScriptSession</name>
    <message>
        <source>the children&apos;s page editor is not available</source>
        <translation>o editor de páginas de livros infantis não está disponível</translation>
    </message>
    <message>
        <source>page %1 could not be opened for editing</source>
        <translation>a página %1 não pôde ser aberta para edição</translation>
    </message>
    <message>
        <source>page %1 did not load in time</source>
        <translation>a página %1 não foi carregada a tempo</translation>
    </message>
    <message>
        <source>the page script failed (%1)</source>
        <translation>o script da página falhou (%1)</translation>
    </message>
    <message>
        <source>page %1 could not be loaded</source>
        <translation>não foi possível carregar a página %1</translation>
    </message>
    <message>
        <source>the page editor gave back no page body for %1</source>
        <translation>o editor de páginas não devolveu nenhum conteúdo de página para %1</translation>
    </message>
</context>
<context>
    <name>Velbin::KidsSideShift</name>
    <message>
        <source>its HTML lacks the element that shows its right side&apos;s picture (one with the id &quot;%1&quot; and the class &quot;%2&quot;) and leaves no sound place to make it</source>
        <translation>o HTML da página não tem o elemento que mostra a imagem do lado direito (um com o id &quot;%1&quot; e a classe &quot;%2&quot;) nem um lugar seguro para criá-lo</translation>
    </message>
    <message>
        <source>its HTML lacks the element that shows its left side&apos;s picture (one with the id &quot;%1&quot; and the class &quot;%2&quot;) and leaves no sound place to make it</source>
        <translation>o HTML da página não tem o elemento que mostra a imagem do lado esquerdo (um com o id &quot;%1&quot; e a classe &quot;%2&quot;) nem um lugar seguro para criá-lo</translation>
    </message>
    <message>
        <source>the page is not read (%1)</source>
        <translation>a página não é lida (%1)</translation>
    </message>
</context>
<context>
    <name>Velbin::Layout</name>
    <message>
        <source>Image file does not exist %1</source>
        <translation>O arquivo de imagem não existe: %1</translation>
    </message>
    <message>
        <source>Page stylesheet %1 refers to %2, which lies outside the book folder; it is left as it is</source>
        <translation>A folha de estilo da página %1 faz referência a %2, que fica fora da pasta do livro; ela é mantida como está</translation>
    </message>
    <message>
        <source>Stylesheet %1 is not a regular file and was not read</source>
        <translation>A folha de estilo %1 não é um arquivo comum e não foi lida</translation>
    </message>
    <message>
        <source>Stylesheet %1 is too large (%2) and was not read</source>
        <translation>A folha de estilo %1 é grande demais (%2) e não foi lida</translation>
    </message>
    <message>
        <source>Image %1 is not shown: %2</source>
        <translation>A imagem %1 não é mostrada: %2</translation>
    </message>
</context>
<context>
    <name>Velbin::LayoutUtils</name>
    <message>
        <source>Content for thumbnail is missing</source>
        <translation>O conteúdo da miniatura está ausente</translation>
    </message>
    <message>
        <source>Failed to get thumbnail </source>
        <translation>Falha ao obter a miniatura </translation>
    </message>
    <message>
        <source>Thumbnail Scaling failed</source>
        <translation>Falha ao redimensionar a miniatura</translation>
    </message>
</context>
<context>
    <name>Velbin::MangaPageLayout</name>
    <message>
        <source>Page %1 could not be read</source>
        <translation>Não foi possível ler a página %1</translation>
    </message>
</context>
<context>
    <name>Velbin::PDF::PDFImporter</name>
    <message>
        <source>PDF Image Extraction failed</source>
        <translation>Falha ao extrair as imagens do PDF</translation>
    </message>
</context>
<context>
    <name>Velbin::Page</name>
    <message>
        <source>Page %1 could not be saved</source>
        <translation>Não foi possível salvar a página %1</translation>
    </message>
    <message>
        <source>Page stylesheet %1 could not be saved</source>
        <translation>Não foi possível salvar a folha de estilo da página %1</translation>
    </message>
    <message>
        <source>Page %1 is not read, so it is not written: %2.</source>
        <translation>A página %1 não é lida, por isso não é gravada: %2.</translation>
    </message>
    <message>
        <source>%1 was not saved: %2. Shorten it; until then your changes stay in the book, unsaved.</source>
        <translation>%1 não foi salva: %2. Encurte-a; até lá, suas alterações permanecem no livro, sem salvar.</translation>
    </message>
    <message>
        <source>The stylesheet of %1 was not saved: %2. Shorten it; until then your changes stay in the book, unsaved.</source>
        <translation>A folha de estilo de %1 não foi salva: %2. Encurte-a; até lá, suas alterações permanecem no livro, sem salvar.</translation>
    </message>
    <message>
        <source>%1 was saved as XHTML: its file held HTML, which the program reads and writes as XHTML.</source>
        <translation>%1 foi salva como XHTML: seu arquivo continha HTML, que o programa lê e grava como XHTML.</translation>
    </message>
    <message>
        <source>The stylesheet of %1 was not saved: %2. Until then your changes stay in the book, unsaved.</source>
        <translation>A folha de estilo de %1 não foi salva: %2. Até lá, suas alterações permanecem no livro, sem salvar.</translation>
    </message>
</context>
<context>
    <name>Velbin::PageInsertion</name>
    <message>
        <source>Importing image %1 ...</source>
        <translation>Importando a imagem %1 ...</translation>
    </message>
    <message>
        <source>Processing pages...</source>
        <translation>Processando as páginas...</translation>
    </message>
    <message>
        <source>Cleaning up...</source>
        <translation>Limpando...</translation>
    </message>
    <message>
        <source>Importing Images from %1 &lt;br/&gt; Please wait, this may take a while...</source>
        <translation>Importando imagens de %1 &lt;br/&gt; Aguarde, isto pode demorar um pouco...</translation>
    </message>
    <message>
        <source>Error importing PDF %1</source>
        <translation>Erro ao importar o PDF %1</translation>
    </message>
    <message>
        <source>Error importing TIFF %1</source>
        <translation>Erro ao importar o TIFF %1</translation>
    </message>
    <message>
        <source>Processing page %1 of %2: %3</source>
        <translation>Processando a página %1 de %2: %3</translation>
    </message>
    <message>
        <source>Processing image %1 of %2</source>
        <translation>Processando a imagem %1 de %2</translation>
    </message>
    <message>
        <source>Image file does not exist %1</source>
        <translation>O arquivo de imagem não existe: %1</translation>
    </message>
    <message>
        <source>Could not open %1: it is not a regular file.</source>
        <translation>Não foi possível abrir %1: não é um arquivo comum.</translation>
    </message>
</context>
<context>
    <name>Velbin::PageLoader</name>
    <message>
        <source>the page is empty</source>
        <translation>a página está vazia</translation>
    </message>
    <message>
        <source>the first element is not the XHTML html element</source>
        <translation>o primeiro elemento não é o elemento html do XHTML</translation>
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
        <translation>%1 carrega %2 em sua marcação: %3</translation>
    </message>
    <message>
        <source>%1 loads %2 in the stylesheet %3: %4</source>
        <extracomment>A page, what it loads, the stylesheet file that loads it, why.</extracomment>
        <translation>%1 carrega %2 na folha de estilo %3: %4</translation>
    </message>
    <message>
        <source>Take out of a page&apos;s markup what it loads, in the HTML tab, or delete the page in the Page Manager.</source>
        <translation>Retire da marcação de uma página o que ela carrega, na visualização HTML, ou exclua a página no gerenciador de páginas.</translation>
    </message>
    <message>
        <source>Take out of a stylesheet what it loads, with Edit CSS, which lists the stylesheets of the page shown (its own as Page Specific CSS), or delete the page that links it in the Page Manager.</source>
        <translation>Retire de uma folha de estilo o que ela carrega com Editar CSS, que lista as folhas de estilo da página mostrada (a própria como CSS específico da página), ou exclua no gerenciador de páginas a página que a vincula.</translation>
    </message>
    <message>
        <source>Mend a page the program does not show whole in the HTML tab, or delete it in the Page Manager.</source>
        <translation>Corrija na visualização HTML uma página que o programa não mostra por inteiro, ou exclua-a no gerenciador de páginas.</translation>
    </message>
</context>
<context>
    <name>Velbin::TIFF::TIFFImporter</name>
    <message>
        <source>TIFF Image Extraction failed</source>
        <translation>Falha ao extrair as imagens do TIFF</translation>
    </message>
</context>
<context>
    <name>Velbin::Update::UpdateManager</name>
    <message>
        <source>An update for %1 is available.</source>
        <translation>Há uma atualização disponível para %1.</translation>
    </message>
    <message>
        <source>Do you want to install this update? You will be prompted to save your open books.</source>
        <translation>Deseja instalar esta atualização? Será pedido que salve os livros abertos.</translation>
    </message>
    <message>
        <source>The installer of the update could not be started: %1</source>
        <translation>Não foi possível iniciar o instalador da atualização: %1</translation>
    </message>
    <message>
        <source>You can start it yourself once %1 has closed.</source>
        <translation>Você pode iniciá-lo depois que o %1 for fechado.</translation>
    </message>
</context>
<context>
    <name>Velbin::Validator::FixedLayoutBookValidator</name>
    <message>
        <source>Corresponding Facing or Double Page not found. Reverting [ %1 ] to single page.</source>
        <translation>Página lado a lado ou página dupla correspondente não encontrada. [ %1 ] voltou a ser uma página simples.</translation>
    </message>
</context>
<context>
    <name>Velbin::VelbinPreviewer::VelbinPreviewerHelper</name>
    <message>
        <source>Cannot find Velbin Previewer on your computer. If you need to install it, please visit &lt;a href=&quot;%1&quot;&gt;%1 &lt;/a&gt;.&lt;br /&gt; If Velbin Previewer is installed, please specify its location using the Preferences command, and then try again.</source>
        <translation>O Velbin Previewer não foi encontrado neste computador. Para instalá-lo, visite &lt;a href=&quot;%1&quot;&gt;%1 &lt;/a&gt;.&lt;br /&gt; Se o Velbin Previewer estiver instalado, especifique a localização dele com o comando Preferências e tente novamente.</translation>
    </message>
</context>
<context>
    <name>WelcomeScreen</name>
    <message>
        <source>Welcome</source>
        <translation>Boas-vindas</translation>
    </message>
    <message>
        <source>Open an Existing Book...</source>
        <translation>Abrir um livro existente...</translation>
    </message>
    <message>
        <source>Create a New Kids&apos; Book...</source>
        <translation>Criar um novo livro infantil...</translation>
    </message>
    <message>
        <source>Picture books, page by page</source>
        <translation>Livros ilustrados, página a página</translation>
    </message>
</context>
<context>
    <name>ZoomToolbar</name>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
</context>
</TS>
