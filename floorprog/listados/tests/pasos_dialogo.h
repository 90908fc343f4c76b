// pasos_dialogo.h - what the user does in a dialog, for the tests of the
// option dialogs: an item's text typed anew with its rule run as the item
// is left, a table of such entries with what each item shows after it, and
// the once-only answer of a box.  Header only.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogos.h"

inline std::string texto(qdlog d, int16_t id) { return dlg_GetTextoItem(dlg_GetItem(d, id)); }

inline void teclea(qdlog d, int16_t id, const char *t)
{
    qitem it = dlg_GetItem(d, id);
    dlg_SetTextoItem(d, it, t);
    it->func(d, it, nullptr);
}

// One entry: the item, what is typed, what the item shows after its rule.
struct tecleo_t {
    int16_t item;
    const char *tecleado, *mostrado;
};

// The entries typed in order; what each item showed after it.
inline std::vector<std::string> teclea_casos(qdlog d, const std::vector<tecleo_t> &casos)
{
    std::vector<std::string> r;
    for (const tecleo_t &c : casos) {
        teclea(d, c.item, c.tecleado);
        r.push_back(texto(d, c.item));
    }
    return r;
}

inline void comprueba_tecleos(const std::vector<std::string> &vistos, const std::vector<tecleo_t> &casos)
{
    ASSERT_EQ(vistos.size(), casos.size());
    for (size_t k = 0; k < vistos.size(); k++)
        EXPECT_EQ(vistos[k], casos[k].mostrado) << "item " << casos[k].item << ": " << casos[k].tecleado;
}

// A box's observer acts once: CIERTO the first time it sees the box.
inline int16_t pasos_hecho(qdlog, qevt) { return 1; }
inline bool pasos_primera_vez(qdlog d)
{
    if (d->func == pasos_hecho) return false;
    dlg_SetFuncDlog(d, pasos_hecho);
    return true;
}
