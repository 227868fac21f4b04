// Building books.
