// Opening books.
