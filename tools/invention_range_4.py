"""The published profile of the invention catalogue's entries 483-677, for tools/check_inventions.py."""


def profile(ck):
    """The range's figures as a dict in the form of check_inventions.R1 and R2 (ck is the
    checker module, for its helper functions); None while the range is not described yet."""
    return None
