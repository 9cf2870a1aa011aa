int placeholder_datasource() { return 0; }
