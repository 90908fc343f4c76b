// velkb2c.h - fields of the archive file ARCHIVO.DAT.
//
// The archive (installed as \USR\VELK\ARCHIVO\ARCHIVO.DAT; other folders may
// hold one of the same name) keeps data in an older form: named sub-files
// laid out in 256-byte sectors, big-endian integers and fixed-width texts.
// A caller opens the archive, selects a sub-file by its eight-character name
// (blank-padded, "OPCION  "), and reads or writes single fields by sector,
// offset (1 to 256), width and conversion type.
//
// Layout: sector s, offset o is byte s * 256 + o - 1 of the file.  The
// directory starts at sector 0 as 16-byte entries; byte 1 of the first (the
// header) is D, the number of directory sectors, and D * 16 - 1 entries
// follow.  A sub-file entry has byte 0 = 16 and byte 1 = 0, its first sector
// big-endian in bytes 2-3, a second big-endian value in bytes 4-5 (handed
// back, not interpreted) and its name in bytes 8-15.
//
// Module state, one archive at a time: the open stream, its path, the
// selected sub-file (name and first sector, 0 = none) and two bases that
// field positions are relative to: the sector base (first sector plus a
// record offset) and the offset base inside the sector.
//
// Conversion types (B2C_...) between a stored field and a program value:
//   0 raw bytes        <-> bytes            1 byte / BE 16-bit <-> int16_t
//   2 characters       <-> string           3 decimal digits   <-> int16_t
//   4 decimal text      -> double           5 hundredths, byte / BE u16 <-> double
//   6 'N' / 'S'        <-> int16_t 0 / 1    7 one digit        <-> char
//   8 byte / BE u16    <-> double           9 none
//  10 blank-padded text <-> string         11 byte / BE u16     -> int32_t
//  12 decimal digits   <-> int32_t
// Types 1, 5, 8 and 11 have width 1 or 2.  Reading a string fills the
// caller's buffer with the field and a terminator (width + 1 bytes).  Writing
// never goes past the field: numbers of types 5 and 8 are truncated toward
// zero (1.239 in hundredths stores 123; a value a hair below a whole number
// from binary error, as 0.29 x 100, keeps that number) and must fit the
// field (a failed check, then the nearest value that does); type 1 at width
// 1 keeps the low byte of the value (511 stores FF, -2 FE); texts longer
// than the field are a failed check and cut, and the digits of types 3 and
// 12 are followed by a zero when it fits.
#pragma once

#include <cstdint>
#include <cstdio>
#include "plat_base.h"

#define B2C_TAM_SECTOR 256
#define B2C_FICHERO_AREA "\\USR\\VELK\\ARCHIVO\\ARCHIVO.DAT"

enum {                           // conversion types
    B2C_BYTES = 0,
    B2C_SHORT = 1,
    B2C_CADENA = 2,
    B2C_TEXTO_SHORT = 3,
    B2C_TEXTO_DOUBLE = 4,
    B2C_CENTESIMAS = 5,
    B2C_SN = 6,
    B2C_DIGITO = 7,
    B2C_DOUBLE = 8,
    B2C_NINGUNO = 9,
    B2C_CADENA_BLANCOS = 10,
    B2C_LONG = 11,
    B2C_TEXTO_LONG = 12
};

typedef struct {
    void *resultado;             // the program value
    uint16_t sector;             // relative to the sector base
    uint16_t offset;             // relative to the offset base
    uint32_t bytes;              // width of the stored field
    uint8_t tipo;                // conversion type
} b2c_dato_t;

// ---- the archive
// Opens the archive for reading and writing (a missing one stops the program).
FILE *b2c_abre_area(const char *ruta);
void b2c_cierra_area(void);
FILE *b2c_area(void);                    // the open stream, NULL when none
const char *b2c_nombre_fichero(void);    // the selected sub-file's name ("" when none)

// ---- selection and bases
// Selects the sub-file (name compared on 8 characters) and returns its first
// sector; a name the directory lacks ends the program with exit code 4.
uint16_t b2c_selecciona_fichero(const char *nombre);
// Whether the open archive's directory lists the sub-file (nothing selected).
BOOL b2c_existe_fichero(const char *nombre);
void b2c_selecciona_sector(uint16_t sector);   // by first sector, without a name
void b2c_fija_sector_base(uint16_t n);         // sector base = first sector + n
void b2c_fija_offset_base(uint16_t n);
void b2c_restaura_bases(void);                 // first sector and offset 0
void b2c_deselecciona(void);

// ---- fields
void b2c_lee_dato(void *resultado, uint16_t sector, uint16_t offset, uint32_t bytes, uint8_t tipo);
void b2c_graba_dato(void *valor, uint16_t sector, uint16_t offset, uint32_t bytes, uint8_t tipo);
void b2c_lee(b2c_dato_t *dato);
void b2c_graba(b2c_dato_t *dato);

// ---- pieces
// The directory scan: first sector and (when segundo_valor is given) the
// second value of the sub-file; the stream is left at its first sector.
void b2c_busca_fichero(FILE *fichero_area, const char *nombre, uint16_t *primer_sector,
                       uint16_t *segundo_valor);
void b2c_posiciona(FILE *fichero, uint16_t sector, uint16_t offset);
// sentido 0: the stored field almacenado (ancho bytes) into valor; 1: valor
// into almacenado, which holds ancho bytes.
void b2c_convierte(int sentido, uint8_t tipo, uint32_t ancho, unsigned char *almacenado, void *valor);
// The 16-bit value with its two bytes exchanged.
uint16_t invierte_bytes_ushort(uint16_t valor);
