/* The types of the generated configuration. Generation copies this file as it stands. */
#ifndef ORVIK_CPU_H
#define ORVIK_CPU_H

#include <stdint.h>

typedef void (*cpu_routine)(void);

struct exception_config {
    int number;
    cpu_routine handler;
};

struct systick_config {
    cpu_routine init;
    void (*isr)(intptr_t exinf);
    intptr_t exinf;
    int interrupt;
    int level;
    uint32_t clock_hz;
};

struct sio_config {
    int channel;
    int level;
    int tx_buffer_size;
    int rx_buffer_size;
    int xoff_level;
    int xon_level;
    int use_cts;
    const char* device_id;
    const char* tx_semaphore;
    const char* rx_semaphore;
};

struct ether_config {
    const char* name;
    int level;
    int phy_address;
    int mii_mode;
    int phy_mode;
    int filter_mode;
    int tx_buffers;
    int rx_buffers;
    /* Ends with a null pointer. */
    const cpu_routine* operations;
};

#endif
