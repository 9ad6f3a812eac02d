/* The example board EVAL-369. Generation copies this file for projects with that target. */
#ifndef BOARD_H
#define BOARD_H

#define BOARD_NAME "EVAL-369"
#define BOARD_CONSOLE_CHANNEL 0
#define BOARD_LED_COUNT 4

#endif
