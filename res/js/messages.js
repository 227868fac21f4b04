/*
 * The user-visible texts of the page scripts, by interface language. Placeholders "#1#",
 * "#2#" are filled by sprintf (common.js). Every language has every key of the English
 * tables; the terms follow locale/glossary.md.
 */
var Messages_L = {};
var MenuLabels_L = {};

Messages_L.en = {
    deleteTextOnly: "Are you sure you want to delete the text box?",
    deletePopupAndText: "Are you sure you want to delete the text pop-up and the text box?",
    deletePopupOnly: "Are you sure you want to delete the pop-up?",
    deletePopupAndTapTarget: "Are you sure you want to delete the pop-up?",
    unlinkPopupMessage: "Are you sure you want to disconnect the pop-up text from the page text? \n"
        + "Changes you make to the page text will no longer appear automatically in this pop-up.",
    relinkPopupMessage: "Are you sure you want to connect the pop-up to the page text? \n"
        + "The text in the pop-up will be replaced with the page text.",
    selectInsideParentMessage: "Please select inside a Source element",
    invalidPopupForMagMessage: "Magnification Level cannot be set to Text Source Element",
    parentDragEnabledMessage: "Source Element Dragging Enabled",
    parentDragDisabledMessage: "Source Element Dragging Disabled",
    targetOverlappingMessage: "Source/Target Elements are overlapping at places",
    missingTargetMessage: "Element #1#  has no corresponding Target element",
    invalidOrdinalMessage: "Element #1#  has no valid Ordinal specified",
    overlappingOrdinalMessage: "Overlapping with Panel #1#",
    namingConflictMessage: "#1# already exists. Possible naming conflict",
    linkToolTip: "Click here to replace the text in the pop-up with the text from the page.",
    unlinkToolTip: "Click here to disconnect the text in the pop-up from the text on the page. "
        + "You can then customize the text in the pop-up.",
    ordinalToolTip: "Click here to change the order in which this text pop-up appears, "
        + "when the reader moves from one pop-up to the next.",
    enterTextHere: "ENTER TEXT HERE",
    openPopupToolTip: "Click to view text pop-up",
    attachPopupToolTip: "Click to create a text pop-up for this text",
    overlappingValidationToolTip: "This text box overlaps with another text box. Readers who "
        + "double-tap in this overlapping region will see just one pop-up. You can move or "
        + "resize the box to avoid this conflict.",
    tapTargetHoldsNoText: "This tap target holds no text, and it has no pop-up to hold any.",
    linkedPopupTakesNoKeys: "This pop-up shows the text of its text box. Type in the text box, or choose \"#1#\" to give the pop-up text of its own."
};

MenuLabels_L.en = {
    newTextPane: "New Text Panel",
    newZoomPane: "New Velbin Panel",
    deletePane: "Delete Panel",
    setMagnificationLevel: "Set Zoom Level",
    editPanelView: "Edit Panel",
    showPanelView: "Show Panel",
    hidePanelView: "Hide Panel",
    detectPanes: "Detect Panels",
    detectThisPage: "In This Page",
    detectAllPages: "In All Pages",
    warning: "Warning",
    addPopupOnly: "Create Pop-up",
    viewPopup: "View Pop-up",
    linkPopup: "Relink to page text",
    unlinkPopup: "Unlink from page text"
};

Messages_L.de = {
    deleteTextOnly: "Möchten Sie das Textfeld wirklich löschen?",
    deletePopupAndText: "Möchten Sie das Text-Pop-up und das Textfeld wirklich löschen?",
    deletePopupOnly: "Möchten Sie das Pop-up wirklich löschen?",
    deletePopupAndTapTarget: "Möchten Sie das Pop-up wirklich löschen?",
    unlinkPopupMessage: "Möchten Sie die Verknüpfung zwischen dem Pop-up-Text und dem Seitentext "
        + "wirklich lösen? \n"
        + "Änderungen am Seitentext erscheinen dann nicht mehr automatisch in diesem Pop-up.",
    relinkPopupMessage: "Möchten Sie das Pop-up wirklich mit dem Seitentext verknüpfen? \n"
        + "Der Text im Pop-up wird durch den Seitentext ersetzt.",
    selectInsideParentMessage: "Bitte wählen Sie innerhalb eines Quellelements aus",
    invalidPopupForMagMessage: "Für ein Textquellelement kann keine Vergrößerungsstufe festgelegt "
        + "werden",
    parentDragEnabledMessage: "Ziehen von Quellelementen aktiviert",
    parentDragDisabledMessage: "Ziehen von Quellelementen deaktiviert",
    targetOverlappingMessage: "Quell- und Zielelemente überlappen sich stellenweise",
    missingTargetMessage: "Element #1# hat kein zugehöriges Zielelement",
    invalidOrdinalMessage: "Für Element #1# ist keine gültige Reihenfolge angegeben",
    overlappingOrdinalMessage: "Überlappt mit Panel #1#",
    namingConflictMessage: "#1# ist bereits vorhanden. Möglicher Namenskonflikt",
    linkToolTip: "Klicken Sie hier, um den Text im Pop-up durch den Text der Seite zu ersetzen.",
    unlinkToolTip: "Klicken Sie hier, um die Verknüpfung zwischen dem Text im Pop-up und dem Text "
        + "auf der Seite zu lösen. Danach können Sie den Text im Pop-up anpassen.",
    ordinalToolTip: "Klicken Sie hier, um zu ändern, an welcher Stelle dieses Text-Pop-up "
        + "erscheint, wenn der Leser von einem Pop-up zum nächsten wechselt.",
    enterTextHere: "TEXT HIER EINGEBEN",
    openPopupToolTip: "Klicken, um das Text-Pop-up anzuzeigen",
    attachPopupToolTip: "Klicken, um für diesen Text ein Text-Pop-up zu erstellen",
    overlappingValidationToolTip: "Dieses Textfeld überlappt ein anderes Textfeld. Leser, die in "
        + "diesem überlappenden Bereich doppelt tippen, sehen nur ein Pop-up. Verschieben Sie das "
        + "Feld oder ändern Sie seine Größe, um diesen Konflikt zu vermeiden.",
    tapTargetHoldsNoText: "Dieser Tippbereich enthält keinen Text und hat kein Pop-up, das Text aufnehmen kann.",
    linkedPopupTakesNoKeys: "Dieses Pop-up zeigt den Text seines Textfelds. Geben Sie den Text im Textfeld ein, oder wählen Sie „#1#“, damit das Pop-up einen eigenen Text erhält."
};

MenuLabels_L.de = {
    newTextPane: "Neues Textpanel",
    newZoomPane: "Neues Velbin-Panel",
    deletePane: "Panel löschen",
    setMagnificationLevel: "Zoomstufe festlegen",
    editPanelView: "Panel bearbeiten",
    showPanelView: "Panel anzeigen",
    hidePanelView: "Panel ausblenden",
    detectPanes: "Panels erkennen",
    detectThisPage: "Auf dieser Seite",
    detectAllPages: "Auf allen Seiten",
    warning: "Warnung",
    addPopupOnly: "Pop-up erstellen",
    viewPopup: "Pop-up anzeigen",
    linkPopup: "Wieder mit Seitentext verknüpfen",
    unlinkPopup: "Verknüpfung mit Seitentext lösen"
};

Messages_L.es = {
    deleteTextOnly: "¿Seguro que desea eliminar el cuadro de texto?",
    deletePopupAndText: "¿Seguro que desea eliminar la ventana de texto y el cuadro de texto?",
    deletePopupOnly: "¿Seguro que desea eliminar la ventana emergente?",
    deletePopupAndTapTarget: "¿Seguro que desea eliminar la ventana emergente?",
    unlinkPopupMessage: "¿Seguro que desea desvincular el texto de la ventana emergente del texto "
        + "de la página? \n"
        + "Los cambios que haga en el texto de la página ya no aparecerán automáticamente en esta "
        + "ventana emergente.",
    relinkPopupMessage: "¿Seguro que desea vincular la ventana emergente al texto de la página? \n"
        + "El texto de la ventana emergente se sustituirá por el texto de la página.",
    selectInsideParentMessage: "Seleccione dentro de un elemento de origen",
    invalidPopupForMagMessage: "No se puede establecer el nivel de ampliación en un elemento de "
        + "origen de texto",
    parentDragEnabledMessage: "Arrastre de elementos de origen activado",
    parentDragDisabledMessage: "Arrastre de elementos de origen desactivado",
    targetOverlappingMessage: "Los elementos de origen y de destino se superponen en algunos "
        + "puntos",
    missingTargetMessage: "El elemento #1# no tiene un elemento de destino correspondiente",
    invalidOrdinalMessage: "El elemento #1# no tiene un orden válido",
    overlappingOrdinalMessage: "Se superpone con la viñeta #1#",
    namingConflictMessage: "#1# ya existe. Posible conflicto de nombres",
    linkToolTip: "Haga clic aquí para sustituir el texto de la ventana emergente por el texto de "
        + "la página.",
    unlinkToolTip: "Haga clic aquí para desvincular el texto de la ventana emergente del texto de "
        + "la página. Después podrá personalizar el texto de la ventana emergente.",
    ordinalToolTip: "Haga clic aquí para cambiar el orden en que aparece esta ventana de texto "
        + "cuando el lector pasa de una ventana emergente a la siguiente.",
    enterTextHere: "ESCRIBA EL TEXTO AQUÍ",
    openPopupToolTip: "Haga clic para ver la ventana de texto",
    attachPopupToolTip: "Haga clic para crear una ventana de texto para este texto",
    overlappingValidationToolTip: "Este cuadro de texto se superpone con otro cuadro de texto. "
        + "Los lectores que toquen dos veces en la zona superpuesta solo verán una ventana "
        + "emergente. Puede mover el cuadro o cambiar su tamaño para evitar este conflicto.",
    tapTargetHoldsNoText: "Esta zona táctil no contiene texto ni tiene una ventana de texto que lo contenga.",
    linkedPopupTakesNoKeys: "Esta ventana de texto muestra el texto de su cuadro de texto. Escriba en el cuadro de texto o elija «#1#» para que la ventana de texto tenga un texto propio."
};

MenuLabels_L.es = {
    newTextPane: "Nueva viñeta de texto",
    newZoomPane: "Nueva viñeta Velbin",
    deletePane: "Eliminar viñeta",
    setMagnificationLevel: "Establecer nivel de zoom",
    editPanelView: "Editar viñeta",
    showPanelView: "Mostrar viñeta",
    hidePanelView: "Ocultar viñeta",
    detectPanes: "Detectar viñetas",
    detectThisPage: "En esta página",
    detectAllPages: "En todas las páginas",
    warning: "Advertencia",
    addPopupOnly: "Crear ventana emergente",
    viewPopup: "Ver ventana emergente",
    linkPopup: "Volver a vincular al texto de la página",
    unlinkPopup: "Desvincular del texto de la página"
};

Messages_L.fr = {
    deleteTextOnly: "Voulez-vous vraiment supprimer la zone de texte\u00a0?",
    deletePopupAndText: "Voulez-vous vraiment supprimer la bulle de texte et la zone de "
        + "texte\u00a0?",
    deletePopupOnly: "Voulez-vous vraiment supprimer la bulle\u00a0?",
    deletePopupAndTapTarget: "Voulez-vous vraiment supprimer la bulle\u00a0?",
    unlinkPopupMessage: "Voulez-vous vraiment délier le texte de la bulle du texte de la "
        + "page\u00a0? \n"
        + "Les modifications apportées au texte de la page n'apparaîtront plus automatiquement "
        + "dans cette bulle.",
    relinkPopupMessage: "Voulez-vous vraiment lier la bulle au texte de la page\u00a0? \n"
        + "Le texte de la bulle sera remplacé par le texte de la page.",
    selectInsideParentMessage: "Sélectionnez à l'intérieur d'un élément source",
    invalidPopupForMagMessage: "Impossible de définir le niveau d'agrandissement d'un élément "
        + "source de texte",
    parentDragEnabledMessage: "Déplacement des éléments source activé",
    parentDragDisabledMessage: "Déplacement des éléments source désactivé",
    targetOverlappingMessage: "Des éléments source et cible se chevauchent par endroits",
    missingTargetMessage: "L'élément #1# n'a pas d'élément cible correspondant",
    invalidOrdinalMessage: "L'élément #1# n'a pas d'ordre valide",
    overlappingOrdinalMessage: "Chevauche la case #1#",
    namingConflictMessage: "#1# existe déjà. Conflit de noms possible",
    linkToolTip: "Cliquez ici pour remplacer le texte de la bulle par le texte de la page.",
    unlinkToolTip: "Cliquez ici pour délier le texte de la bulle du texte de la page. Vous "
        + "pourrez ensuite personnaliser le texte de la bulle.",
    ordinalToolTip: "Cliquez ici pour modifier l'ordre dans lequel cette bulle de texte apparaît "
        + "lorsque le lecteur passe d'une bulle à la suivante.",
    enterTextHere: "SAISISSEZ LE TEXTE ICI",
    openPopupToolTip: "Cliquez pour afficher la bulle de texte",
    attachPopupToolTip: "Cliquez pour créer une bulle de texte pour ce texte",
    overlappingValidationToolTip: "Cette zone de texte chevauche une autre zone de texte. Les "
        + "lecteurs qui touchent deux fois cette zone de chevauchement ne verront qu'une seule "
        + "bulle. Vous pouvez déplacer ou redimensionner la zone pour éviter ce conflit.",
    tapTargetHoldsNoText: "Cette zone tactile ne contient pas de texte et n'a pas de bulle pour en contenir.",
    linkedPopupTakesNoKeys: "Cette bulle affiche le texte de sa zone de texte. Saisissez le texte dans la zone de texte, ou choisissez «\u00a0#1#\u00a0» pour donner à la bulle un texte propre."
};

MenuLabels_L.fr = {
    newTextPane: "Nouvelle case de texte",
    newZoomPane: "Nouvelle case Velbin",
    deletePane: "Supprimer la case",
    setMagnificationLevel: "Définir le niveau de zoom",
    editPanelView: "Modifier la case",
    showPanelView: "Afficher la case",
    hidePanelView: "Masquer la case",
    detectPanes: "Détecter les cases",
    detectThisPage: "Dans cette page",
    detectAllPages: "Dans toutes les pages",
    warning: "Avertissement",
    addPopupOnly: "Créer une bulle",
    viewPopup: "Afficher la bulle",
    linkPopup: "Lier de nouveau au texte de la page",
    unlinkPopup: "Délier du texte de la page"
};

Messages_L.it = {
    deleteTextOnly: "Eliminare la casella di testo?",
    deletePopupAndText: "Eliminare il pop-up di testo e la casella di testo?",
    deletePopupOnly: "Eliminare il pop-up?",
    deletePopupAndTapTarget: "Eliminare il pop-up?",
    unlinkPopupMessage: "Scollegare il testo del pop-up dal testo della pagina? \n"
        + "Le modifiche al testo della pagina non appariranno più automaticamente in questo "
        + "pop-up.",
    relinkPopupMessage: "Collegare il pop-up al testo della pagina? \n"
        + "Il testo del pop-up verrà sostituito con il testo della pagina.",
    selectInsideParentMessage: "Selezionare all'interno di un elemento di origine",
    invalidPopupForMagMessage: "Impossibile impostare il livello di ingrandimento su un elemento "
        + "di origine di testo",
    parentDragEnabledMessage: "Trascinamento degli elementi di origine attivato",
    parentDragDisabledMessage: "Trascinamento degli elementi di origine disattivato",
    targetOverlappingMessage: "Elementi di origine e di destinazione si sovrappongono in alcuni "
        + "punti",
    missingTargetMessage: "L'elemento #1# non ha un elemento di destinazione corrispondente",
    invalidOrdinalMessage: "L'elemento #1# non ha un ordine valido",
    overlappingOrdinalMessage: "Si sovrappone alla vignetta #1#",
    namingConflictMessage: "#1# esiste già. Possibile conflitto di nomi",
    linkToolTip: "Fare clic qui per sostituire il testo del pop-up con il testo della pagina.",
    unlinkToolTip: "Fare clic qui per scollegare il testo del pop-up dal testo della pagina. Sarà "
        + "poi possibile personalizzare il testo del pop-up.",
    ordinalToolTip: "Fare clic qui per cambiare l'ordine in cui appare questo pop-up di testo "
        + "quando il lettore passa da un pop-up al successivo.",
    enterTextHere: "INSERIRE IL TESTO QUI",
    openPopupToolTip: "Fare clic per visualizzare il pop-up di testo",
    attachPopupToolTip: "Fare clic per creare un pop-up di testo per questo testo",
    overlappingValidationToolTip: "Questa casella di testo si sovrappone a un'altra casella di "
        + "testo. I lettori che toccano due volte in quest'area sovrapposta vedranno un solo "
        + "pop-up. È possibile spostare o ridimensionare la casella per evitare il conflitto.",
    tapTargetHoldsNoText: "Questa area sensibile non contiene testo e non ha un pop-up che possa contenerlo.",
    linkedPopupTakesNoKeys: "Questo pop-up mostra il testo della sua casella di testo. Digitare nella casella di testo oppure scegliere «#1#» per dare al pop-up un testo proprio."
};

MenuLabels_L.it = {
    newTextPane: "Nuova vignetta di testo",
    newZoomPane: "Nuova vignetta Velbin",
    deletePane: "Elimina vignetta",
    setMagnificationLevel: "Imposta livello di zoom",
    editPanelView: "Modifica vignetta",
    showPanelView: "Mostra vignetta",
    hidePanelView: "Nascondi vignetta",
    detectPanes: "Rileva vignette",
    detectThisPage: "In questa pagina",
    detectAllPages: "In tutte le pagine",
    warning: "Avviso",
    addPopupOnly: "Crea pop-up",
    viewPopup: "Visualizza pop-up",
    linkPopup: "Ricollega al testo della pagina",
    unlinkPopup: "Scollega dal testo della pagina"
};

Messages_L.ja = {
    deleteTextOnly: "テキストボックスを削除してもよろしいですか？",
    deletePopupAndText: "テキストポップアップとテキストボックスを削除してもよろしいですか？",
    deletePopupOnly: "ポップアップを削除してもよろしいですか？",
    deletePopupAndTapTarget: "ポップアップを削除してもよろしいですか？",
    unlinkPopupMessage: "ポップアップのテキストとページのテキストのリンクを解除してもよろしいです"
        + "か？ \n"
        + "ページのテキストを変更しても、このポップアップには自動的に反映されなくなります。",
    relinkPopupMessage: "ポップアップをページのテキストにリンクしてもよろしいですか？ \n"
        + "ポップアップのテキストはページのテキストに置き換えられます。",
    selectInsideParentMessage: "ソース要素の内側を選択してください",
    invalidPopupForMagMessage: "テキストのソース要素には拡大率を設定できません",
    parentDragEnabledMessage: "ソース要素のドラッグが有効になりました",
    parentDragDisabledMessage: "ソース要素のドラッグが無効になりました",
    targetOverlappingMessage: "ソース要素とターゲット要素が一部で重なっています",
    missingTargetMessage: "要素#1#に対応するターゲット要素がありません",
    invalidOrdinalMessage: "要素#1#に有効な順序が指定されていません",
    overlappingOrdinalMessage: "コマ#1#と重なっています",
    namingConflictMessage: "#1#はすでに存在します。名前が競合している可能性があります",
    linkToolTip: "ここをクリックすると、ポップアップのテキストをページのテキストに置き換えます。",
    unlinkToolTip: "ここをクリックすると、"
        + "ポップアップのテキストとページのテキストのリンクを解除します。その後、"
        + "ポップアップのテキストを自由に編集できます。",
    ordinalToolTip: "ここをクリックすると、読者がポップアップを順に移動するときに、"
        + "このテキストポップアップが表示される順序を変更できます。",
    enterTextHere: "ここにテキストを入力",
    openPopupToolTip: "クリックしてテキストポップアップを表示",
    attachPopupToolTip: "クリックしてこのテキストのテキストポップアップを作成",
    overlappingValidationToolTip: "このテキストボックスは別のテキストボックスと重なっています。"
        + "重なっている部分をダブルタップした読者には、ポップアップが1つしか表示されません。"
        + "ボックスを移動するかサイズを変更して、重なりを解消してください。",
    tapTargetHoldsNoText: "このタップ領域にはテキストがなく、テキストを入れるポップアップもありません。",
    linkedPopupTakesNoKeys: "このポップアップにはテキストボックスのテキストが表示されます。テキストボックスに入力するか、「#1#」を選んでポップアップに独自のテキストを設定してください。"
};

MenuLabels_L.ja = {
    newTextPane: "新しいテキストコマ",
    newZoomPane: "新しいVelbinコマ",
    deletePane: "コマを削除",
    setMagnificationLevel: "ズームレベルを設定",
    editPanelView: "コマを編集",
    showPanelView: "コマを表示",
    hidePanelView: "コマを非表示",
    detectPanes: "コマを検出",
    detectThisPage: "このページ",
    detectAllPages: "すべてのページ",
    warning: "警告",
    addPopupOnly: "ポップアップを作成",
    viewPopup: "ポップアップを表示",
    linkPopup: "ページのテキストに再リンク",
    unlinkPopup: "ページのテキストとのリンクを解除"
};

Messages_L.nl = {
    deleteTextOnly: "Weet u zeker dat u het tekstvak wilt verwijderen?",
    deletePopupAndText: "Weet u zeker dat u de tekstpop-up en het tekstvak wilt verwijderen?",
    deletePopupOnly: "Weet u zeker dat u de pop-up wilt verwijderen?",
    deletePopupAndTapTarget: "Weet u zeker dat u de pop-up wilt verwijderen?",
    unlinkPopupMessage: "Weet u zeker dat u de pop-uptekst wilt ontkoppelen van de paginatekst? \n"
        + "Wijzigingen in de paginatekst verschijnen dan niet meer automatisch in deze pop-up.",
    relinkPopupMessage: "Weet u zeker dat u de pop-up wilt koppelen aan de paginatekst? \n"
        + "De tekst in de pop-up wordt vervangen door de paginatekst.",
    selectInsideParentMessage: "Selecteer binnen een bronelement",
    invalidPopupForMagMessage: "Voor een tekstbronelement kan geen vergrotingsniveau worden "
        + "ingesteld",
    parentDragEnabledMessage: "Slepen van bronelementen ingeschakeld",
    parentDragDisabledMessage: "Slepen van bronelementen uitgeschakeld",
    targetOverlappingMessage: "Bron- en doelelementen overlappen elkaar op sommige plaatsen",
    missingTargetMessage: "Element #1# heeft geen bijbehorend doelelement",
    invalidOrdinalMessage: "Voor element #1# is geen geldige volgorde opgegeven",
    overlappingOrdinalMessage: "Overlapt met paneel #1#",
    namingConflictMessage: "#1# bestaat al. Mogelijk naamconflict",
    linkToolTip: "Klik hier om de tekst in de pop-up te vervangen door de tekst van de pagina.",
    unlinkToolTip: "Klik hier om de tekst in de pop-up los te koppelen van de tekst op de pagina. "
        + "Daarna kunt u de tekst in de pop-up aanpassen.",
    ordinalToolTip: "Klik hier om de volgorde te wijzigen waarin deze tekstpop-up verschijnt "
        + "wanneer de lezer van de ene pop-up naar de volgende gaat.",
    enterTextHere: "HIER TEKST INVOEREN",
    openPopupToolTip: "Klik om de tekstpop-up te bekijken",
    attachPopupToolTip: "Klik om een tekstpop-up voor deze tekst te maken",
    overlappingValidationToolTip: "Dit tekstvak overlapt met een ander tekstvak. Lezers die in "
        + "dit overlappende gebied dubbeltikken, zien maar één pop-up. U kunt het vak verplaatsen "
        + "of de grootte ervan wijzigen om dit conflict te voorkomen.",
    tapTargetHoldsNoText: "Dit tikgebied bevat geen tekst en heeft geen pop-up om tekst te bevatten.",
    linkedPopupTakesNoKeys: "Deze pop-up toont de tekst van het bijbehorende tekstvak. Typ in het tekstvak, of kies “#1#” om de pop-up een eigen tekst te geven."
};

MenuLabels_L.nl = {
    newTextPane: "Nieuw tekstpaneel",
    newZoomPane: "Nieuw Velbin-paneel",
    deletePane: "Paneel verwijderen",
    setMagnificationLevel: "Zoomniveau instellen",
    editPanelView: "Paneel bewerken",
    showPanelView: "Paneel weergeven",
    hidePanelView: "Paneel verbergen",
    detectPanes: "Panelen detecteren",
    detectThisPage: "Op deze pagina",
    detectAllPages: "Op alle pagina's",
    warning: "Waarschuwing",
    addPopupOnly: "Pop-up maken",
    viewPopup: "Pop-up bekijken",
    linkPopup: "Opnieuw koppelen aan paginatekst",
    unlinkPopup: "Ontkoppelen van paginatekst"
};

Messages_L.pt = {
    deleteTextOnly: "Tem certeza de que deseja excluir a caixa de texto?",
    deletePopupAndText: "Tem certeza de que deseja excluir o pop-up de texto e a caixa de texto?",
    deletePopupOnly: "Tem certeza de que deseja excluir o pop-up?",
    deletePopupAndTapTarget: "Tem certeza de que deseja excluir o pop-up?",
    unlinkPopupMessage: "Tem certeza de que deseja desvincular o texto do pop-up do texto da "
        + "página? \n"
        + "As alterações feitas no texto da página não aparecerão mais automaticamente neste "
        + "pop-up.",
    relinkPopupMessage: "Tem certeza de que deseja vincular o pop-up ao texto da página? \n"
        + "O texto do pop-up será substituído pelo texto da página.",
    selectInsideParentMessage: "Selecione dentro de um elemento de origem",
    invalidPopupForMagMessage: "Não é possível definir o nível de ampliação de um elemento de "
        + "origem de texto",
    parentDragEnabledMessage: "Arrastar elementos de origem ativado",
    parentDragDisabledMessage: "Arrastar elementos de origem desativado",
    targetOverlappingMessage: "Elementos de origem e de destino se sobrepõem em alguns pontos",
    missingTargetMessage: "O elemento #1# não tem um elemento de destino correspondente",
    invalidOrdinalMessage: "O elemento #1# não tem uma ordem válida",
    overlappingOrdinalMessage: "Sobrepõe-se ao quadro #1#",
    namingConflictMessage: "#1# já existe. Possível conflito de nomes",
    linkToolTip: "Clique aqui para substituir o texto do pop-up pelo texto da página.",
    unlinkToolTip: "Clique aqui para desvincular o texto do pop-up do texto da página. Depois "
        + "você poderá personalizar o texto do pop-up.",
    ordinalToolTip: "Clique aqui para alterar a ordem em que este pop-up de texto aparece quando "
        + "o leitor passa de um pop-up para o próximo.",
    enterTextHere: "DIGITE O TEXTO AQUI",
    openPopupToolTip: "Clique para ver o pop-up de texto",
    attachPopupToolTip: "Clique para criar um pop-up de texto para este texto",
    overlappingValidationToolTip: "Esta caixa de texto se sobrepõe a outra caixa de texto. Os "
        + "leitores que tocarem duas vezes nessa área sobreposta verão apenas um pop-up. Você "
        + "pode mover ou redimensionar a caixa para evitar esse conflito.",
    tapTargetHoldsNoText: "Esta área de toque não contém texto e não tem um pop-up para contê-lo.",
    linkedPopupTakesNoKeys: "Este pop-up mostra o texto da caixa de texto dele. Digite na caixa de texto ou escolha “#1#” para dar ao pop-up um texto próprio."
};

MenuLabels_L.pt = {
    newTextPane: "Novo quadro de texto",
    newZoomPane: "Novo quadro Velbin",
    deletePane: "Excluir quadro",
    setMagnificationLevel: "Definir nível de zoom",
    editPanelView: "Editar quadro",
    showPanelView: "Mostrar quadro",
    hidePanelView: "Ocultar quadro",
    detectPanes: "Detectar quadros",
    detectThisPage: "Nesta página",
    detectAllPages: "Em todas as páginas",
    warning: "Aviso",
    addPopupOnly: "Criar pop-up",
    viewPopup: "Ver pop-up",
    linkPopup: "Vincular novamente ao texto da página",
    unlinkPopup: "Desvincular do texto da página"
};

Messages_L.ru = {
    deleteTextOnly: "Вы действительно хотите удалить текстовое поле?",
    deletePopupAndText: "Вы действительно хотите удалить всплывающий текст и текстовое поле?",
    deletePopupOnly: "Вы действительно хотите удалить всплывающее окно?",
    deletePopupAndTapTarget: "Вы действительно хотите удалить всплывающее окно?",
    unlinkPopupMessage: "Вы действительно хотите отвязать текст всплывающего окна от текста "
        + "страницы? \n"
        + "Изменения текста страницы больше не будут автоматически появляться в этом всплывающем "
        + "окне.",
    relinkPopupMessage: "Вы действительно хотите связать всплывающее окно с текстом страницы? \n"
        + "Текст во всплывающем окне будет заменён текстом страницы.",
    selectInsideParentMessage: "Выделите внутри исходного элемента",
    invalidPopupForMagMessage: "Для исходного текстового элемента нельзя задать уровень увеличения",
    parentDragEnabledMessage: "Перетаскивание исходных элементов включено",
    parentDragDisabledMessage: "Перетаскивание исходных элементов выключено",
    targetOverlappingMessage: "Исходные и целевые элементы местами перекрываются",
    missingTargetMessage: "У элемента #1# нет соответствующего целевого элемента",
    invalidOrdinalMessage: "Для элемента #1# не задан допустимый порядок",
    overlappingOrdinalMessage: "Перекрывается с кадром #1#",
    namingConflictMessage: "#1# уже существует. Возможен конфликт имён",
    linkToolTip: "Нажмите здесь, чтобы заменить текст во всплывающем окне текстом со страницы.",
    unlinkToolTip: "Нажмите здесь, чтобы отвязать текст во всплывающем окне от текста на "
        + "странице. После этого текст во всплывающем окне можно изменить.",
    ordinalToolTip: "Нажмите здесь, чтобы изменить порядок, в котором появляется этот всплывающий "
        + "текст, когда читатель переходит от одного всплывающего окна к следующему.",
    enterTextHere: "ВВЕДИТЕ ТЕКСТ ЗДЕСЬ",
    openPopupToolTip: "Нажмите, чтобы открыть всплывающий текст",
    attachPopupToolTip: "Нажмите, чтобы создать всплывающий текст для этого текста",
    overlappingValidationToolTip: "Это текстовое поле перекрывается с другим текстовым полем. "
        + "Читатели, дважды коснувшиеся области перекрытия, увидят только одно всплывающее окно. "
        + "Чтобы избежать конфликта, переместите поле или измените его размер.",
    tapTargetHoldsNoText: "Эта область касания не содержит текста, и у неё нет всплывающего окна для него.",
    linkedPopupTakesNoKeys: "Это всплывающее окно показывает текст своего текстового поля. Введите текст в текстовом поле или выберите «#1#», чтобы у всплывающего окна был свой текст."
};

MenuLabels_L.ru = {
    newTextPane: "Новый текстовый кадр",
    newZoomPane: "Новый кадр Velbin",
    deletePane: "Удалить кадр",
    setMagnificationLevel: "Задать масштаб",
    editPanelView: "Изменить кадр",
    showPanelView: "Показать кадр",
    hidePanelView: "Скрыть кадр",
    detectPanes: "Распознать кадры",
    detectThisPage: "На этой странице",
    detectAllPages: "На всех страницах",
    warning: "Предупреждение",
    addPopupOnly: "Создать всплывающее окно",
    viewPopup: "Показать всплывающее окно",
    linkPopup: "Снова связать с текстом страницы",
    unlinkPopup: "Отвязать от текста страницы"
};

Messages_L.zh = {
    deleteTextOnly: "确定要删除文本框吗？",
    deletePopupAndText: "确定要删除文字弹出框和文本框吗？",
    deletePopupOnly: "确定要删除弹出框吗？",
    deletePopupAndTapTarget: "确定要删除弹出框吗？",
    unlinkPopupMessage: "确定要取消弹出框文本与页面文本之间的链接吗？ \n"
        + "之后对页面文本所做的更改将不再自动显示在此弹出框中。",
    relinkPopupMessage: "确定要将弹出框链接到页面文本吗？ \n"
        + "弹出框中的文本将被替换为页面文本。",
    selectInsideParentMessage: "请在源元素内部进行选择",
    invalidPopupForMagMessage: "无法为文本源元素设置放大倍数",
    parentDragEnabledMessage: "已启用源元素拖动",
    parentDragDisabledMessage: "已禁用源元素拖动",
    targetOverlappingMessage: "源元素和目标元素在某些位置重叠",
    missingTargetMessage: "元素#1#没有对应的目标元素",
    invalidOrdinalMessage: "元素#1#未指定有效的顺序",
    overlappingOrdinalMessage: "与分格#1#重叠",
    namingConflictMessage: "#1#已存在。可能存在命名冲突",
    linkToolTip: "单击此处，用页面中的文本替换弹出框中的文本。",
    unlinkToolTip: "单击此处，取消弹出框中的文本与页面文本之间的链接。"
        + "之后您可以自定义弹出框中的文本。",
    ordinalToolTip: "单击此处，更改读者在弹出框之间切换时此文字弹出框出现的顺序。",
    enterTextHere: "在此输入文本",
    openPopupToolTip: "单击以查看文字弹出框",
    attachPopupToolTip: "单击以为此文本创建文字弹出框",
    overlappingValidationToolTip: "此文本框与另一个文本框重叠。"
        + "读者在重叠区域双击时只会看到一个弹出框。您可以移动该框或调整其大小以避免此冲突。",
    tapTargetHoldsNoText: "此点击区域不含文本，也没有可容纳文本的弹出框。",
    linkedPopupTakesNoKeys: "此弹出框显示其文本框的文本。请在文本框中输入，或选择“#1#”为弹出框设置自己的文本。"
};

MenuLabels_L.zh = {
    newTextPane: "新建文本分格",
    newZoomPane: "新建Velbin分格",
    deletePane: "删除分格",
    setMagnificationLevel: "设置缩放级别",
    editPanelView: "编辑分格",
    showPanelView: "显示分格",
    hidePanelView: "隐藏分格",
    detectPanes: "检测分格",
    detectThisPage: "在此页面中",
    detectAllPages: "在所有页面中",
    warning: "警告",
    addPopupOnly: "创建弹出框",
    viewPopup: "查看弹出框",
    linkPopup: "重新链接到页面文本",
    unlinkPopup: "取消与页面文本的链接"
};
