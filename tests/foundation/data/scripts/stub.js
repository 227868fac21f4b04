// Stand-in for a page script: only its presence matters to the load order.
