/*
 * Declares the full step-ordered calculation over the current working record.
 */
#pragma once
void CALCULATECPTDATA();
