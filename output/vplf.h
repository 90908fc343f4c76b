// vplf.h - plot files (.FPL): the format and its writer.
//
// A plot file is the suite's own drawing format: a sequence of records, each
// a one-byte code and its payload, then the end code FF and a trailer that
// lists the blocks.  No header, no signature: the first byte is the first
// record's code.  All integers are little-endian.  The writer is the device
// behind an output channel of kind SALIDA_FILE (vplan.h); the readers and
// the tools that work on whole files are in vplf_lee.h.
//
// Value encodings:
//   coordinate  n = floor(v * 100000 + 0.5).  Short form, 3 bytes: bit 23
//               the sign, bits 0..22 |n| (|n| <= 0x7FFFFF and not FF FF FF).
//               Long form, 7 bytes: FF FF FF, then n as an int32.
//   size        s = floor(m * 10000 + 0.5), at least 1: one byte for 1..255,
//               else 00 and s as uint16 (at most 65535, i.e. 6.5535).
//   direction   a cosine or sine c in -1..1 as int16 floor(c * 32767 + 0.5).
//   string      the bytes and a zero, 512 bytes at most with the zero.
//   colour      c + 1 for c <= 250, else c as is; read back as b - 1 for
//               b = 1..251, else b (so 254 and 255 pass unchanged; 251
//               cannot be stored and is reported).
//
// Records:
//   00 attributes    leading, layer, pen, colour, line type, extra (7 bytes with the code)
//   0A layer only    layer (2 bytes): leading 255 and the four others 254
//   01 layer         number, name (string), pen, colour, line type, extra
//   02 line          X1 Y1 X2 Y2                  03/09 circle / filled   XC YC R
//   04 text          text, X, Y, justification 1..15, height (size), width (size),
//                    cos, sin (directions), length (coordinate; -1 unknown)
//   0E text + key    the payload of 04, then key (string), DX, DY
//   05 string        the title; only as the file's first record
//   06 arc           XC YC X1 Y1 X2 Y2 (no end point on the centre in file units)
//   07 total         index (byte), value (8-byte double)
//   08 solid         X1 Y1 .. X4 Y4, fill (0 or 1)
//   0B / 0C / 0D     polyline start / vertex X Y / end
//   FD / FE          block start / end (blocks follow one another, never nested)
//   FF               end of records; the trailer follows
//
// Trailer:   FF | start0 end0 | start1 end1 | ... | n (uint16) | highest layer (byte)
//            each start/end a uint32 file offset of the block's FD / FE byte;
//            so the FF lies at (file length - 8n - 4).
//
// Records: vplf_t, the plot-file state, belongs to its channel; vplf_abre
// fills it and vplf_cierra empties it (closing the file, freeing the block
// table).  Only a closed and empty state may be destroyed.
// A file that cannot be opened in the mode asked (a missing or read-only
// folder, a full disk, a file gone) is said once naming the file and
// vplf_abre answers FALSO; the program goes on.  A file opened for writing
// is written to a temporary beside it (its name and "$"), untracked, so that
// a full disk is found at the close rather than ending the program; an
// append starts from a copy of the old file.
//
// Rules: either m_numBloques is 0 and both offset arrays are NULL, or both
// hold m_numBloques entries; only the last block may be open (end 0).  Block
// numbers stay below 65535 (65535 names the whole file in the outline
// tools), so a file holds 65535 blocks at most.  A value that a field cannot hold is reported and clamped; a text
// longer than 511 bytes is reported and cut.  Writes go through the stream's
// buffer, one call a record.
//
// Where this writer departs on purpose from the suite's description:
//   - the write: described as the named file opened in the mode asked and
//     written in place ("wb" emptying the old file at once, a full disk
//     ending the program through the tracked write); here a temporary beside
//     it ("$" added; for "r+b" a copy of the old file) renamed over it at the
//     close once every write, the sync and the close went through, so the
//     old file is whole until the new one is; a failure removes the
//     temporary, is said once naming the file ("#2465#"), and vplf_cierra
//     answers FALSO (described as returning nothing); the program goes on.
#pragma once

#include <cstdint>
#include <cstdio>
#include "plat_base.h"

// Record codes.
#define VPLF_ATRIBUTOS 0x00
#define VPLF_CAPA 0x01
#define VPLF_LINEA 0x02
#define VPLF_CIRCULO 0x03
#define VPLF_TEXTO 0x04
#define VPLF_CADENA 0x05
#define VPLF_ARCO 0x06
#define VPLF_TOTAL 0x07
#define VPLF_SOLIDO 0x08
#define VPLF_CIRCULO_RELLENO 0x09
#define VPLF_SOLO_CAPA 0x0A
#define VPLF_COMIENZA_POLILINEA 0x0B
#define VPLF_VERTICE 0x0C
#define VPLF_TERMINA_POLILINEA 0x0D
#define VPLF_TEXTO_CON_CLAVE 0x0E
#define VPLF_COMIENZA_BLOQUE 0xFD
#define VPLF_TERMINA_BLOQUE 0xFE
#define VPLF_FIN 0xFF

#define VPLF_MAX_CADENA 512      // bytes of a stored string, its zero included
#define VPLF_MAX_BLOQUES 65535   // blocks 0..65534
#define VPLF_CAPA_MAXIMA 253     // highest layer number a file may define

typedef struct vplf_t {
    FILE *m_file;                // NULL while closed
    BOOL m_grabando;             // opened for writing: closing writes the trailer
    uint16_t m_numBloques;
    uint32_t *m_ComBloque;       // offset of each block's FD
    uint32_t *m_FinBloque;       // offset of each block's FE; 0 while open
    BOOL msg_minimo_mostrado;    // "#131#" already shown for this file
    uint32_t m_capacidad;        // entries allocated in both arrays (>= m_numBloques)
    char *m_ruta;                // the file being written; NULL otherwise
    char *m_temporal;            // the temporary beside it that the writes go to
} vplf_t;

// --- state ---
vplf_t *vplf_crea(void);                 // closed, no blocks
// Opens with "wb", "w+b", "r+b" or "rb".  "r+b" reads the block table and
// the highest layer (into *capa_mas_alta) from the trailer after checking
// them against the file; a damaged file is reported, closed untouched, and
// FALSO returned.
BOOL vplf_abre(vplf_t *salida, const char *ruta, const char *modo, BYTE *capa_mas_alta);
// Writes the end code and trailer when writing, closes, frees the table.
// A file written takes its name only here: FALSO when a write, the sync, the
// close or the rename failed, said once naming the file ("#2465#"), the
// temporary removed and the old file kept.
BOOL vplf_cierra(vplf_t *salida, BYTE capa_mas_alta);
void vplf_destruye(vplf_t *salida);

// --- records ---
void vplf_graba_codigo(BYTE codigo, FILE *file);
void vplf_graba_atributos(BYTE inicial, BYTE capa, BYTE pluma, BYTE color, BYTE tipo_linea,
                          BYTE extra, FILE *file);
void vplf_graba_capa(BYTE capa, const char *nombre, BYTE pluma, BYTE color, BYTE tipo_linea,
                     BYTE extra, FILE *file);
void vplf_graba_linea(double x1, double y1, double x2, double y2, FILE *file);
void vplf_graba_circulo(double xc, double yc, double r, BOOL fill, FILE *file);
void vplf_graba_arco(double xc, double yc, double x1, double y1, double x2, double y2, FILE *file);
void vplf_graba_solido(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                       double y4, BOOL fill, FILE *file);
void vplf_comienza_polilinea(FILE *file);
void vplf_graba_vertice(double x, double y, FILE *file);
void vplf_termina_polilinea(FILE *file);
void vplf_graba_texto(vplf_t *salida, const char *texto, double x, double y, BYTE justificacion,
                      double alto, double ancho, double coseno, double seno, double longitud);
void vplf_graba_texto_con_clave(vplf_t *salida, const char *texto, double x, double y,
                                BYTE justificacion, double alto, double ancho, double coseno,
                                double seno, double longitud, const char *clave, double dx, double dy);
void vplf_graba_cadena(const char *texto, FILE *file);
void vplf_graba_total(BYTE indice, double valor, FILE *file);

// --- blocks ---
// Opens a block and returns its number; a block beyond 65534 is refused
// with a report (nothing written, VPLF_MAX_BLOQUES returned).
uint16_t vplf_comienza_bloque(vplf_t *salida);
uint16_t vplf_termina_bloque(vplf_t *salida);   // closes the last block

// --- values ---
void vplf_graba_coordenada(double v, FILE *file);
void vplf_graba_tamanyo(double m, FILE *file, BOOL *msg_minimo_mostrado);
void vplf_graba_direccion(double c, FILE *file);
void vplf_graba_cad(const char *texto, FILE *file);

// --- encodings (into a buffer; each returns the bytes written) ---
int vplf_codifica_coordenada(double v, uint8_t *b);               // 3 or 7
int vplf_codifica_tamanyo(double m, uint8_t *b, BOOL *msg_minimo_mostrado);   // 1 or 3
int vplf_codifica_direccion(double c, uint8_t *b);                // 2
BYTE vplf_codifica_color(BYTE c);
BYTE vplf_decodifica_color(BYTE b);
