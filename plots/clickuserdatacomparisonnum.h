#pragma once
// The segment count spin changed: the grid takes the new count of rows, rows that stay keep
// what they show, new rows follow the stored segments 1 m long with value 0, and the count
// is stored at once.
void CLICKUSERDATACOMPARISONNUM();
