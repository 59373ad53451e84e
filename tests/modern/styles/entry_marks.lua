-- Puts "@@ref-ID@@ " before each bibliography entry, so that every line of
-- the plain output can be matched back to the item it was made from.
function Div(el)
  if el.classes:includes('csl-entry') then
    local first = el.content[1]
    if first and first.content then
      table.insert(first.content, 1, pandoc.Space())
      table.insert(first.content, 1, pandoc.Str('@@' .. el.identifier .. '@@'))
    end
    return el
  end
end
