; legacy bitmap list: nothing to load
